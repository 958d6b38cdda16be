/*
 * Turns aims and angles into bullets placed on the field: `Ring` works out a step for `Fan`, which
 * calls `Fire` for each bullet.
 */
#include "enemy_skills/shared/gun.h"

#include "enemy_skills/shared/attack.h"
#include "engine/core/random.h"

namespace ww::enemy_skills {

void Gun::Fire(Vec2 aim, const Shot& shot) const {
    Place<EnemyProjectile>(_pool, _muzzle).Init(_pool, _skill, Normalized(aim), shot);
}

void Gun::Fan(int count, float firstAngle, float step, const Shot& shot, Jitter jitter) const {
    // Jitter is drawn afresh and does not add up from bullet to bullet.
    for (int i = 0; i < count; ++i)
        Fire(Direction(firstAngle + step * static_cast<float>(i) + Random::Range(jitter.min, jitter.max)), shot);
}

void Gun::Ring(int count, float firstAngle, const Shot& shot, Jitter jitter) const {
    // Twelve bullets stand 30 degrees apart. The check also keeps a count of 0 out of the
    // division.
    if (count > 0) Fan(count, firstAngle, 360.f / static_cast<float>(count), shot, jitter);
}

Vec2 AimError(float range) {
    return {Random::Range(-range, range), Random::Range(-range, range)};
}

}  // namespace ww::enemy_skills
