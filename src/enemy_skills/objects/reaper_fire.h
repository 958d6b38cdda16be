#pragma once

#include "enemy_skills/shared/hazard.h"

namespace ww::enemy_skills {

/// A fire that waits beside its caster until released, and then darts at where the hero is heading. Touching him
/// spends it, also while it waits.
class ReaperFire : public Hazard {
public:
    void Describe(Schema& schema) override;

    /// `delay` is the time from its release to its flight.
    void Init(EnemySkillBase& caster, float damage, float speed, float size, float delay);
    /// Releases it.
    void Move() { StartRoutine(MoveCoroutine()); }

private:
    void OnTriggerStay(Collider& other) override;

    Routine MoveCoroutine();

    Ref<Animator> _animator;
    float _speed = 0, _delay = 0;
};

}  // namespace ww::enemy_skills
