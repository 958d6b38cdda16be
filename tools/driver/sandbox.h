#pragma once

#include <map>

#include "battle/entity/enemy.h"
#include "battle/entity/player.h"
#include "battle/flow/game_management.h"
#include "driver/game_driver.h"
#include "skills/base/skill_base.h"

namespace ww {

/// The real battle with nothing in it, for trying out one thing at a time: no waves, boxes or obstacles, and a hero at
/// the origin with 200 health, 50 damage and no weapon. He gains no levels.
class Sandbox {
public:
    /// Enough to outlast any trial, and still small enough for a float to count every hit.
    static constexpr float kSturdy = 1e6f;
    static constexpr float kCarrierDamage = 40;

    /// Enters the first stage, or a content stage for its effects, and runs it until play begins.
    explicit Sandbox(GameDriver& driver, int stage = 0, StageType type = StageType::Default);

    /// An enemy of the main table. It has still to appear; see `WaitForSpawns`.
    Enemy& Summon(int enemyID, Vec2 position, const EntityBase::Stats& stats = {.health = kSturdy});
    /// The same, for one that can be hit on return.
    Enemy& Spawn(int enemyID, Vec2 position, const EntityBase::Stats& stats = {.health = kSturdy});
    /// A special, elite or boss of any table, as a stage brings it: above the hero, walking, and a boss in its arena.
    /// It has `kSturdy` health and `kCarrierDamage`, and can be hit on return.
    Enemy& Meet(int enemyID);
    /// Every enemy that `Meet` can bring, by id.
    static std::map<int, const EnemyData*> Carriers();
    /// Plain monsters spread evenly round the hero, from `gap` outward and about `spacing` apart.
    EnemyList SpawnCrowd(int count, const EntityBase::Stats& stats = {.health = kSturdy}, float gap = 1.5f,
                         float spacing = 1);
    /// Until every summoned enemy can be hit.
    void WaitForSpawns();
    /// From now on the hero creeps round a small square and rests at its corners, for the weapons that go by his steps.
    static void Pace();

    /// Gives the hero a pick at this level, from 2, or starts any other skill at it.
    SkillBase& Give(SkillID id, int level = 2);
    /// The ids of all active skills.
    static std::vector<SkillID> Weapons();
    /// The damage that the statistics credit a weapon with.
    static double Booked(const SkillBase& weapon);
    /// Puts these lines of equipment into play, beside those that are already. Kill lines miss the enemies that are
    /// out.
    void Equip(const std::vector<EquipmentSkillData>& lines);

private:
    static ObjectPool& PoolFor(const EnemyData& data);

    Driver& _driver;
    EnemyList _appearing;
};

}  // namespace ww
