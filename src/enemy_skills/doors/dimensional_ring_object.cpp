#include "enemy_skills/doors/dimensional_ring_object.h"

#include "enemy_skills/shared/hazard.h"

namespace ww::enemy_skills {
namespace {

constexpr float kSmallest = 0.1f, kLargest = 30;
/// How far inside the radius the rim still catches the hero.
constexpr float kRimDepth = 0.5f;
/// A ring this small is still inside its door, and spares whoever stands there.
constexpr float kDoorway = 1.2f;

}  // namespace

WW_COMPONENT(DimensionalRingObject);

void DimensionalRingObject::Describe(Schema& schema) {
    PoolObject::Describe(schema);
    schema.Field("damage", _damage);
    schema.Field("ringSpeed", _ringSpeed);
    schema.Field("col", _col);
    schema.Field("spriteObject", _spriteObject);
}

Routine DimensionalRingObject::SpreadRing() {
    return SweepTo(kLargest);
}

Routine DimensionalRingObject::ShrinkRing() {
    return SweepTo(kSmallest);
}

Routine DimensionalRingObject::SweepTo(float radius) {
    _heroOnRim = false;
    _col->SetEnabled(true);
    while (_col->Radius() != radius) {
        const float step = _ringSpeed * Time::Delta();
        _col->SetRadius(std::clamp(radius, _col->Radius() - step, _col->Radius() + step));
        _spriteObject->SetLocalScale(Vec2(_col->Radius()));
        co_await NextFrame();
    }
    _col->SetEnabled(false);
}

void DimensionalRingObject::OnTriggerStay(Collider& other) {
    if (!IsHero(other)) return;
    // The collider is a whole disc.
    const float radius = _col->Radius();
    const bool onRim = radius > kDoorway && Distance(other.Position(), Position()) > radius - kRimDepth;
    if (!std::exchange(_heroOnRim, onRim) && onRim)
        other.Get<EntityBase>()->Damaged({.damage = _damage, .damager = caster});
}

}  // namespace ww::enemy_skills
