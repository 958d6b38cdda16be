#pragma once

#include "enemy_skills/objects/warning.h"
#include "enemy_skills/shared/hazard.h"

namespace ww::enemy_skills {

/// When its fuse ends it blasts whoever has touched it, however far they have run since.
class EnemyBomb : public Hazard {
public:
    void Describe(Schema& schema) override;

    void Init(EnemySkillBase& caster, float size, float damage, float explodeTime);

private:
    void OnTriggerEnter(Collider& other) override;

    Routine AutoExplosion(float size, float explodeTime);

    Ref<CircleCollider> _circleCollider;
    Ref<Warning> _warning;
    Prefab _blast;
    std::vector<Ref<EntityBase>> _targetEnemy;
};

}  // namespace ww::enemy_skills
