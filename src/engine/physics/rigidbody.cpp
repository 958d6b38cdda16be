/*
 * Keeps a body's velocity and force and turns them into the next step's velocity. Forces gather
 * until Accelerate uses them up, and PhysicsSystem or the solver then moves the object by the
 * result.
 */
#include "engine/physics/rigidbody.h"

#include "engine/physics/physics_system.h"

namespace ww {
namespace {

Vec2 FiniteOrZero(Vec2 v) {
    return std::isfinite(v.x) && std::isfinite(v.y) ? v : Vec2{};
}

}  // namespace

WW_COMPONENT(Rigidbody);

void Rigidbody::Describe(Schema& schema) {
    schema.Field("type", type);
    schema.Field("mass", mass);
    schema.Field("drag", drag);
    schema.Field("gravityScale", gravityScale);
}

Vec2 Rigidbody::DrawOffset() const {
    // Draws between the last two places: after a travel of 0.4, a fraction of 0.25 gives -0.3, and
    // a fraction of 1 gives no offset.
    return _travel * (Time::StepFraction() - 1);
}

void Rigidbody::SetVelocity(Vec2 velocity) {
    if (IsStatic()) return;
    _velocity = FiniteOrZero(velocity);
    if (_velocity != Vec2{}) WakeUp();
}

void Rigidbody::AddForce(Vec2 force) {
    _force += force;
    if (force != Vec2{}) WakeUp();
}

void Rigidbody::Sleep() {
    _velocity = _force = {};
    _sleeping = true;
}

void Rigidbody::Accelerate() {
    // Taken even when it goes unused, so that no force piles up on a static body.
    const Vec2 force = std::exchange(_force, {});
    if (_sleeping || IsStatic()) {
        _velocity = {};
        return;
    }
    const Vec2 acceleration = kGravity * gravityScale + (force == Vec2{} ? force : FiniteOrZero(force / mass));
    // Dividing by the drag, instead of subtracting a share, cannot turn the velocity round however
    // strong the drag.
    _velocity = (_velocity + acceleration * Time::kPhysicsStep) / (1 + drag * Time::kPhysicsStep);
}

void Rigidbody::OnEnable() {
    DrawGroup::OnEnable();
    World::Use<PhysicsSystem>().Add(*this);
}

void Rigidbody::OnDisable() {
    World::Use<PhysicsSystem>().Remove(*this);
    _velocity = _force = _travel = {};
    _sleeping = false;
}

}  // namespace ww
