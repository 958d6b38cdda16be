/*
 * Replaces ids by pointers into the caller's tables, which must stay in place while the stage uses
 * them. An unknown background stays null; the first unknown enemy fails, with rows counted from 1.
 */
#include "data/stage/stage_data.h"

#include "engine/core/error.h"

namespace ww {

void StageData::Link(const std::function<const EnemyData*(int)>& findEnemy,
                     const std::function<const BackgroundResource*(const std::string&)>& findBackground) {
    stageInfo.backgroundResource = findBackground(stageInfo.backgroundID);
    for (size_t i = 0; i < enemyInfos.size(); ++i) {
        EnemyInfo& row = enemyInfos[i];
        row.enemyData = findEnemy(row.enemyID);
        if (!row.enemyData) Fail("row {}: the enemy table has no enemy {}", i + 1, row.enemyID);
    }
}

}  // namespace ww
