#pragma once

#include "enemy_skills/base/enemy_skill_base.h"

namespace ww::enemy_skills {

/// The hero's lockout after a hit of something that goes on hurting while he touches it.
inline constexpr float kContactLockout = 0.2f;

inline bool IsHero(const Collider& collider) {
    return collider.Self().tag == "Player";
}

/// Hits the hero in the name of the skill's caster. A skill that has never been started has none, and does nothing.
void HurtHero(const EnemySkillBase& skill, DamageInfo hit);

/// The blow of a charging body, which is worth ten of its touch and throws the hero along `knockBack`.
void RamHero(const EnemySkillBase& skill, Vec2 knockBack, float knockBackPower);

/// Something that a skill leaves on the field to hurt the hero. It outlives both the skill and the caster.
class Hazard : public PoolObject {
public:
    void Describe(Schema& schema) override;

    /// Hands it back through its skill.
    virtual void ReturnObject() { _caster->ReturnObject(Self()); }

protected:
    void Arm(EnemySkillBase& caster, float damage);
    /// Deals its own damage, in the manner that `hit` describes.
    void Hurt(DamageInfo hit = {}) const;
    /// Sizes are radii, and a template is drawn one unit across.
    void SetSize(float size) { Self().SetLocalScale(Vec2(2 * size)); }

    Ref<EnemySkillBase> _caster;
    float _damage = 0;
};

}  // namespace ww::enemy_skills
