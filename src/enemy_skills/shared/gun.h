#pragma once

#include "enemy_skills/objects/enemy_projectile.h"

namespace ww::enemy_skills {

/// Fires a skill's bullets from one spot, which is the skill's own unless moved. Made on the spot:
///
///     Gun(*this, _bulletObject).Ring(12, -180, {.damage = FinalDamage(), .speed = 9});
///
/// Angles are degrees, counter-clockwise from up.
class Gun {
public:
    /// The range of a random angle that is drawn for each bullet and added to its own.
    struct Jitter {
        float min, max;
    };

    Gun(EnemySkillBase& skill, ObjectPool& pool) : _skill(skill), _pool(pool), _muzzle(skill.Position()) {}
    Gun(EnemySkillBase& skill, Prefab bullet) : Gun(skill, ObjectMgr::Instance().GetPool(bullet)) {}

    Gun& At(Vec2 muzzle) {
        _muzzle = muzzle;
        return *this;
    }

    /// `aim` may have any length.
    void Fire(Vec2 aim, const Shot& shot) const;
    void Fan(int count, float firstAngle, float step, const Shot& shot, Jitter jitter = {}) const;
    /// A fan that goes evenly all the way round.
    void Ring(int count, float firstAngle, const Shot& shot, Jitter jitter = {}) const;

private:
    EnemySkillBase& _skill;
    ObjectPool& _pool;
    Vec2 _muzzle;
};

/// A miss of up to `range` on each axis, to add to an aim.
Vec2 AimError(float range);

}  // namespace ww::enemy_skills
