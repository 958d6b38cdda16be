/*
 * Fires rings of bullets, one at each step of a volley. `ShootOnce` is also open to other code,
 * which can set off a single ring at a place of its own choosing.
 */
#include "enemy_skills/common/barrage.h"

#include "enemy_skills/shared/gun.h"

namespace ww::enemy_skills {

WW_COMPONENT(Barrage);

void Barrage::Describe(Schema& schema) {
    StartOnceAttack::Describe(schema);
    _volley.Describe(schema);
    schema.Field("traceTime", _traceTime);
    schema.Field("randomPower", _randomPower);
    schema.Field("countPerFire", _countPerFire);
    schema.Field("bounceCount", _bounceCount);
    schema.Field("disabled", _disabled);
}

void Barrage::SkillFunction() {
    StartRoutine(Volley(_volley.maxCount, _volley.shootDelay, [this](int) { ShootOnce(Position()); }));
}

void Barrage::ShootOnce(Vec2 basePos) {
    // Checked for each ring, and a count of zero must stop here, before the division below.
    if (_disabled || !caster || _countPerFire <= 0) return;
    const Shot shot{.damage = FinalDamage(),
                    .speed = _volley.shootSpeed,
                    .size = _volley.size,
                    .bounce = _bounceCount,
                    .traceTime = _traceTime,
                    .ignoreRemove = caster->IsBoss()};
    // With 8 bullets the gap is 45 degrees, and a `_randomPower` of 0.5 allows a stray of up to
    // 22.5.
    const float gap = 360.f / static_cast<float>(_countPerFire);
    Gun(*this, *skillObjectPool).At(basePos).Ring(_countPerFire, -180, shot, {0, gap * _randomPower});
}

}  // namespace ww::enemy_skills
