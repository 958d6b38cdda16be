/*
 * Drives the physics step from three phases: the first notes where each body's object stands, the
 * second moves everything and reports contacts, the third measures the distance covered for smooth
 * drawing. Solid colliders live in the solver, triggers in a list here, and both report their
 * places to one contact finder. Bodies and colliders remember their slot, so that they can be
 * removed without a search.
 */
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

int& PhysicsSystem::SlotOf(const Mover& mover) {
    return mover.body->_slot;
}

int& PhysicsSystem::SlotOf(const Placement& trigger) {
    return trigger.collider->_slot;
}

template <class T>
void PhysicsSystem::Enlist(std::vector<T>& list, T member) {
    SlotOf(member) = static_cast<int>(list.size());
    list.push_back(member);
}

// Fills the gap with the last member, so order is not kept: of four, removing slot 1 moves the
// member of slot 3 there. The removed member's slot is cleared last, which also holds when it is
// itself the last one.
template <class T>
void PhysicsSystem::Delist(std::vector<T>& list, int slot) {
    const T member = list[slot];
    SlotOf(list.back()) = slot;
    list[slot] = list.back();
    list.pop_back();
    SlotOf(member) = -1;
}

void PhysicsSystem::Add(Rigidbody& body) {
    Enlist(_bodies, Mover{&body, body.PoseIndex()});
}

void PhysicsSystem::Remove(Rigidbody& body) {
    Delist(_bodies, body._slot);
}

void PhysicsSystem::Add(Collider& collider) {
    Presence& presence = collider._presence;
    presence.collider = &collider;
    // A fresh number at each switching on makes contacts from an earlier time count as ended, not
    // as going on.
    presence.serial = ++_lastSerial;
    presence.layer = collider.Self().layer.Index();
    if (presence.solid)
        collider._slot = _solver.Add(collider, collider.Get<Rigidbody>().Get());
    else
        Enlist(_triggers, Placement{&collider, collider.PoseIndex()});
}

void PhysicsSystem::Remove(Collider& collider) {
    _finder.Remove(collider._presence);
    // Serials start at 1, so zero matches no remembered contact, and its sides no longer count as
    // on.
    collider._presence.serial = 0;
    // This must still be what it was in Add, for it decides which list the slot belongs to.
    if (collider._presence.solid)
        _solver.Remove(std::exchange(collider._slot, -1));
    else
        Delist(_triggers, collider._slot);
}

void PhysicsSystem::Reshape(Collider& collider) {
    if (collider.IsTrigger())
        _triggers[collider._slot].reshaped = true;
    else
        _solver.Reshape(collider._slot);
}

void PhysicsSystem::Run(Phase phase) {
    if (phase == Phase::StepBegin)
        for (Mover& mover : _bodies) mover.stepStart = Poses::Matrix(mover.pose).origin;
    else if (phase == Phase::Physics)
        Step();
    else
        MeasureTravel();
}

void PhysicsSystem::Step() {
    // The solver accelerates the bodies it moves, and the rest are accelerated as they move.
    _solver.Step(_finder);
    for (const Mover& mover : _bodies) {
        Rigidbody* body = mover.body;
        // Bodies the solver has moved are skipped, and the flag is cleared for the next step.
        if (std::exchange(body->_solved, false)) continue;
        body->Accelerate();
        if (body->_velocity != Vec2{}) body->SetPosition(body->Position() + body->_velocity * Time::kPhysicsStep);
    }

    // Everything has moved by now, so the finder needs the new places before it looks for pairs.
    _solver.Refresh(_finder);
    for (Placement& trigger : _triggers) trigger.Refresh(_finder);
    _contacts.Deliver(_finder.FindPairs());
}

void PhysicsSystem::MeasureTravel() {
    for (const Mover& mover : _bodies) {
        const Vec2 travel = mover.stepStart ? Poses::Matrix(mover.pose).origin - *mover.stepStart : Vec2{};
        // Squares are compared: a travel of (1.2, 0.8) gives 2.08, within 2.25, and is smoothed;
        // (1.5, 0.5) gives 2.5 and counts as none.
        mover.body->_travel = SqrLength(travel) <= kLongestStride * kLongestStride ? travel : Vec2{};
    }
}

}  // namespace ww
