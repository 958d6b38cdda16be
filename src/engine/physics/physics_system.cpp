#include "engine/physics/physics_system.h"

#include "engine/physics/collider.h"
#include "engine/physics/layer_matrix.h"
#include "engine/physics/rigidbody.h"

namespace ww {
namespace {

/// Going farther than this in one step is a teleport, which is not smoothed.
constexpr float kLongestStride = 1.5f;

}  // namespace

PhysicsSystem::PhysicsSystem()
    : System({Phase::StepBegin, Phase::Physics, Phase::StepEnd}),
      _solver(PerRun<LayerMatrix>()),
      _finder(PerRun<LayerMatrix>()) {}

template <class T>
void PhysicsSystem::Enlist(std::vector<T*>& list, T& member) {
    member._slot = static_cast<int>(list.size());
    list.push_back(&member);
}

template <class T>
void PhysicsSystem::Delist(std::vector<T*>& list, T& member) {
    list.back()->_slot = member._slot;
    list[member._slot] = list.back();
    list.pop_back();
}

std::vector<Collider*>& PhysicsSystem::ListOf(const Collider& collider) {
    return collider.IsTrigger() ? _triggers : _solids;
}

void PhysicsSystem::Add(Rigidbody& body) {
    Enlist(_bodies, body);
}

void PhysicsSystem::Remove(Rigidbody& body) {
    Delist(_bodies, body);
}

void PhysicsSystem::Add(Collider& collider) {
    Enlist(ListOf(collider), collider);
    Presence& presence = collider._presence;
    presence.collider = &collider;
    presence.serial = ++_lastSerial;
    presence.layer = collider.Self().layer.Index();
    collider._reshaped = true;
    if (presence.solid) collider._solid = _solver.Add(presence, collider.Get<Rigidbody>().Get());
}

void PhysicsSystem::Remove(Collider& collider) {
    Delist(ListOf(collider), collider);
    _finder.Remove(collider._presence);
    collider._presence.serial = 0;
    if (collider._presence.solid) _solver.Remove(collider._solid);
}

void PhysicsSystem::Run(Phase phase) {
    if (phase == Phase::StepBegin)
        for (Rigidbody* body : _bodies) body->_stepStart = body->Position();
    else if (phase == Phase::Physics)
        Step();
    else
        MeasureTravel();
}

void PhysicsSystem::Step() {
    for (Rigidbody* body : _bodies) body->Accelerate();
    for (Collider* solid : _solids) Refresh(*solid);
    _solver.Step();
    for (Rigidbody* body : _bodies)
        if (!std::exchange(body->_solved, false) && body->_velocity != Vec2{})
            body->SetPosition(body->Position() + body->_velocity * Time::kPhysicsStep);

    for (Collider* solid : _solids) Refresh(*solid);
    for (Collider* trigger : _triggers) Refresh(*trigger);
    _contacts.Deliver(_finder.FindPairs());
}

void PhysicsSystem::Refresh(Collider& collider) {
    const unsigned version = collider.Self().PoseVersion();
    if (version == collider._poseVersion && !collider._reshaped) return;
    collider._poseVersion = version;
    collider._reshaped = false;
    _finder.Place(collider._presence, collider.WorldShape());
}

void PhysicsSystem::MeasureTravel() {
    for (Rigidbody* body : _bodies) {
        const Vec2 travel = body->_stepStart ? body->Position() - *body->_stepStart : Vec2{};
        body->_travel = SqrLength(travel) <= kLongestStride * kLongestStride ? travel : Vec2{};
    }
}

}  // namespace ww
