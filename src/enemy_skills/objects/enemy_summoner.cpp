/*
 * Brings minions in through a summoning circle, and holds the helpers that set up such bodies and
 * list their pools as targets. `Init` stores what the minion will need and starts the clip. The
 * clip then calls `Summon` and `ReturnObject` through the handlers registered here.
 */
#include "enemy_skills/objects/enemy_summoner.h"

#include "battle/flow/game_management.h"
#include "battle/wave/wave_manager.h"
#include "enemy_skills/shared/gun.h"
#include "engine/core/random.h"

namespace ww::enemy_skills {

WW_COMPONENT(EnemySummoner);

void EnemySummoner::Describe(Schema& schema) {
    PoolObject::Describe(schema);
    schema.Field("animator", _anim);
    schema.Handler("Summon", this, &EnemySummoner::Summon);
    schema.Handler("ReturnObject", this, &EnemySummoner::ReturnObject);
}

void EnemySummoner::Init(EnemySkillBase& caster, int circleType, ObjectPool& returnPool, EnemyInit enemyInit,
                         Prefab bulletObject) {
    _caster = &caster;
    _returnPool = &returnPool;
    _enemyInit = std::move(enemyInit);
    _bulletObject = bulletObject;
    Self().SetLocalScale(Vec2(1));
    // The number becomes part of the state's name, so type 2 plays "Circle2" and needs a state
    // called that.
    _anim->Restart(fmt::format("Circle{}", circleType));
}

void EnemySummoner::Summon() {
    Enemy& minion = _caster->skillObjectPool->GetObject<Enemy>(Position());
    // Has to run before the ring is fired, because the bullets take their damage from the minion.
    _enemyInit(minion);
    if (!_bulletObject) return;
    // The first of the three leaves 135 degrees clockwise of the circle's random turn.
    const float turn = Random::Range(0.f, 360.f);
    Gun(*_caster, _bulletObject).At(Position()).Ring(3, turn - 135, {.damage = minion.Damage, .speed = 10});
}

void InitMinion(Enemy& minion, const EnemyData& data, ObjectPool& pool, float defense) {
    const StageInfo& stage = Battle().stageData.stageInfo;
    // A pooled body may still have the scale of its last use.
    minion.Self().SetLocalScale(Vec2(1));
    minion.Init(
        {.health = stage.baseHealth, .moveSpeed = stage.baseSpeed, .defense = defense, .damage = stage.baseDamage});
    minion.AdditionalInit(*Battle().player, data, pool);
}

void ListAsTargets(ObjectPool& pool) {
    // There is no check for duplicates, so a pool listed twice has two entries.
    Battle().waveManager->specialEnemyPool.emplace_back(&pool);
}

void UnlistAsTargets(const ObjectPool& pool) {
    auto& pools = Battle().waveManager->specialEnemyPool;
    // Compares addresses and erases the first match only. A pool that is not listed changes
    // nothing.
    if (const auto listed = std::ranges::find(pools, &pool, &Ref<ObjectPool>::Get); listed != pools.end())
        pools.erase(listed);
}

}  // namespace ww::enemy_skills
