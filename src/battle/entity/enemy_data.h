#pragma once

#include "battle/move_set/move_set.h"
#include "data/config/global_value.h"
#include "data/stage/stage_data.h"
#include "engine/motion/animator.h"
#include "engine/render/sprite.h"
#include "engine/scene/prefab.h"

namespace ww {

/// One kind of enemy, as `assets/settings/enemies/` describes it.
struct EnemyData {
    void Describe(Schema& schema);

    /// The number that stage sheets use.
    int id = 0;
    /// A key of the table "EnemyName".
    std::string enemyName;
    Sprite enemySprite;
    /// Replaces the template's clips when set.
    AnimatorController entityAnimatorInfo;
    EnemyType enemyType = EnemyType::Normal;
    /// Specials, elites and bosses have a template of their own; all others share one.
    Prefab specialPrefab;
    /// The body keeps the move sets of its template.
    bool ignoreMoveSet = false;
    std::vector<MoveSetInfo> moveSets;
    bool betterReward = false;
    /// 0 or less for none.
    float shadowSize = 1;
};

/// The enemies that the stages of one run type can name.
struct EnemyTable {
    /// Read once per run.
    static const EnemyTable& Of(StageType type);

    /// The first with this id; null when there is none.
    const EnemyData* Find(int enemyID) const;
    const EnemyData& Get(int enemyID) const;

    std::vector<EnemyData> enemyIDs;
};

/// An enemy id in a template: a record of the main table.
void ReadValue(const Source& source, const EnemyData*& data);

}  // namespace ww
