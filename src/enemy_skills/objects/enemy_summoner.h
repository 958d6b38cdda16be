#pragma once

#include <functional>

#include "enemy_skills/base/enemy_skill_base.h"

namespace ww::enemy_skills {

/// A summoning circle. Its clip calls `Summon`, which brings a minion from the skill's pool, and then `ReturnObject`.
class EnemySummoner : public PoolObject {
public:
    using EnemyInit = std::function<void(Enemy&)>;

    void Describe(Schema& schema) override;

    /// `circleType` picks the clip. With a bullet, the minion comes with a ring of three.
    void Init(EnemySkillBase& caster, int circleType, ObjectPool& returnPool, EnemyInit enemyInit,
              Prefab bulletObject = {});
    /// Brings the minion in, with its bullets. The circle's clip calls it.
    void Summon();

private:
    void ReturnObject() { _returnPool->ReturnObject(Self()); }

    Ref<Animator> _anim;
    Ref<EnemySkillBase> _caster;
    Ref<ObjectPool> _returnPool;
    EnemyInit _enemyInit;
    Prefab _bulletObject;
};

/// Sets up a body that a skill has taken from `pool`, with the stage's base values but without the wave's hooks.
void InitMinion(Enemy& minion, const EnemyData& data, ObjectPool& pool, float defense = 0);

/// Lets the hero's skills aim at the bodies of a pool, and ends that again. Each listing needs its own unlisting.
void ListAsTargets(ObjectPool& pool);
void UnlistAsTargets(const ObjectPool& pool);

}  // namespace ww::enemy_skills
