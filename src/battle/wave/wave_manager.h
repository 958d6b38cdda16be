#pragma once

#include "battle/entity/enemy.h"
#include "battle/pool/object_pool.h"
#include "battle/wave/spawn_cone.h"
#include "data/stage/stage_data.h"

namespace ww {

/// Runs the stage clock and turns the stage's rows into enemies.
class WaveManager : public Component {
public:
    void Describe(Schema& schema) override;

    void Init(Player& player, const StageData& stageData);
    /// Stops the clock and every row.
    void EmergencyStop() { StopAllRoutines(); }
    /// Announces a boss out of turn, unless one is alive.
    void AddTestData(const EnemyData& data);

    /// Takes an enemy from `pool`, gives it the stage's hooks, and sets it up.
    Enemy& SummonAt(ObjectPool& pool, Vec2 position, const EnemyData& data, const EntityBase::Stats& stats);
    /// Clears the field, and fences the hero in with the boss.
    Enemy& SummonBoss(const EnemyInfo& row, ObjectPool& pool);
    void AddEventToEntity(Enemy& enemy) const;
    void Bomb();
    /// Counts the kills, but drops nothing and runs no death hooks.
    void InstantKillAll();

    /// Visits the enemies that are out, without copying: `visit` must not spawn or return any.
    void ForEachEnemy(auto&& visit) const {
        _sharedPool->ForEachActive<Enemy>(visit);
        for (const auto& pool : specialEnemyPool)
            if (pool) pool->ForEachActive<Enemy>(visit);
    }

    /// The living bosses' share of their health; 0 when there is none.
    float GetBossHealRatio() const;
    bool BossPhase() const { return GetBossHealRatio() > 0; }
    int RemainBossCount() const { return _remainBoss; }
    float RemainTime() const { return std::max(_stageInfo.stageEndTime - _timer, 0.f); }

    static float SummonRadius();
    const SpawnCone& Cone() const { return _cone; }
    void ResetDegree();

    /// The pools of the rows that have a template of their own. Skills add those of their minions.
    std::vector<Ref<ObjectPool>> specialEnemyPool;
    Ref<ObjectPool> rushAlertPool;

    // Copied onto each enemy that spawns from now on.
    DamageHook OnEnemyDamaged, OnEnemyAttacked;
    VetoHook<EntityBase&> OnEnemyDead, OnEnemySpawn;

private:
    Routine WaveRoutine(std::vector<EnemyInfo> rows);
    Routine Opening();
    Routine SummonRoutine(EnemyInfo row);
    void Announce(const EnemyInfo& row);
    bool ClockRuns() const;

    Ref<ObjectPool> CreateRowPool(const EnemyInfo& row);
    EntityBase::Stats StatsOf(const EnemyInfo& row) const;
    Enemy& Summon(const EnemyInfo& row, ObjectPool& pool, Vec2 position);
    Vec2 SpawnPosition(const EnemyInfo& row) const;
    void SummonWall(const EnemyInfo& row);
    void RaiseFences(Vec2 centre);
    void SummonBaseExp();

    StageInfo _stageInfo;
    Ref<Player> _player;
    Ref<ObjectPool> _sharedPool;
    std::vector<Ref<ObjectPool>> _bossPools;
    SpawnCone _cone;
    /// The stage clock; it stands still while a boss lives.
    float _timer = 0;
    /// Boss rows whose boss has not died, whether or not it has come.
    int _remainBoss = 0;
};

}  // namespace ww
