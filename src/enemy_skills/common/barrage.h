#pragma once

#include "enemy_skills/objects/projectile.h"
#include "enemy_skills/shared/attack.h"
#include "enemy_skills/shared/volley_settings.h"

namespace ww::enemy_skills {

/// Rings of bullets.
class Barrage : public StartOnceAttack {
public:
    void Describe(Schema& schema) override;

    /// One ring; none while it is disabled or has never been started.
    void ShootOnce(Vec2 basePos);

private:
    void SkillFunction() override;

    VolleySettings _volley;
    float _traceTime = Projectile::kStraight;
    /// How far each bullet may stray toward the next, as a share of the gap.
    float _randomPower = 0;
    int _countPerFire = 0, _bounceCount = 0;
    bool _disabled = true;
};

}  // namespace ww::enemy_skills
