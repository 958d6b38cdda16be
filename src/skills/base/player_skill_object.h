#pragma once

#include "skills/base/skill_base.h"

namespace ww {

/// `Enter` objects hit whatever they meet; `Stay` objects decide for themselves when to hit.
WW_ENUM(ColType, Enter, Stay);

/// Base of the pooled objects that the hero's skills put on the field. Its tweens end with each use, so that none
/// reaches into the next.
class PlayerSkillObject : public Component {
public:
    void Describe(Schema& schema) override;

    void OnTriggerEnter(Collider& other) override;
    /// Goes back to the skill's pool.
    void ReturnObject() { _skill->ReturnObject(Self()); }

protected:
    void OnCollisionEnter(Collider& other) override;
    void OnDisable() override;

    /// What every use starts with. It also makes the picture opaque again.
    void Arm(SkillBase& skill, float damage, Vec2 direction = {}, float speed = 0);
    /// Damages the body, pushing it by `_vel` when `useKnockback` is set, and books the hit.
    float Hit(EntityBase& target);

    /// Points the object's up axis along `direction`.
    void Face(Vec2 direction) { Self().SetRotation(Heading(direction)); }
    /// Stops following the hero, under whom the skill's pool hangs.
    void LeaveHero();
    /// Moves along `_dir` at `_speed` for this much unpaused time.
    Routine Fly(float seconds);
    void FadeAndReturn(float seconds, Ease ease = Ease::OutQuad);

    Ref<SkillBase> _skill;
    Ref<SpriteRenderer> _sprite;
    Ref<Animator> _anim;
    Vec2 _dir{}, _vel{};
    float _damage = 0, _speed = 0;
    /// How long a body that was hit is safe from this skill.
    float _delay = 0.25f;
    bool useKnockback = false;
    ColType colType = ColType::Enter;

private:
    float Hit(EntityBase& target, float lockout);
};

}  // namespace ww
