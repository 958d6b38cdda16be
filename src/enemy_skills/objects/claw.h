#pragma once

#include "enemy_skills/base/enemy_skill_base.h"

namespace ww::enemy_skills {

/// A claw that leaves its socket and chases the hero, a little slower than he runs. It scratches once in each throw,
/// and is unseen from the end of one to the start of the next.
class Claw : public Component {
public:
    void Describe(Schema& schema) override;

    /// Throws it. It has `ended` one second after a chase of `duration`.
    void Init(EnemySkillBase& caster, float damage, float duration);

    Event<> ended;

private:
    void OnTriggerEnter(Collider& other) override;

    Routine MoveCoroutine(float duration);

    Ref<EnemySkillBase> _caster;
    float _damage = 0;
    Ref<SpriteRenderer> _sprite;
    Ref<Collider> _collider;
    Ref<Rigidbody> _rigidbody;
    Ref<Animator> _animator;
};

}  // namespace ww::enemy_skills
