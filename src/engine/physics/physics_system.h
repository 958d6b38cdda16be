#pragma once

#include <vector>

#include "engine/physics/contacts.h"
#include "engine/physics/solver.h"
#include "engine/scene/world.h"

namespace ww {

/// Runs a physics step: accelerates and moves the bodies, then finds and delivers the contacts.
class PhysicsSystem final : public System {
public:
    PhysicsSystem();

    void Add(Rigidbody& body);
    void Remove(Rigidbody& body);
    void Add(Collider& collider);
    void Remove(Collider& collider);
    /// A switched-on collider's outline has changed, though its object may not have moved.
    void Reshape(Collider& collider);

    void Run(Phase phase) override;

private:
    void Step();
    void MeasureTravel();

    static int& SlotOf(Rigidbody* body);
    static int& SlotOf(const Placement& trigger);
    template <class T>
    static void Enlist(std::vector<T>& list, T member);
    template <class T>
    static void Delist(std::vector<T>& list, int slot);

    std::vector<Rigidbody*> _bodies;
    /// The solids are the solver's.
    std::vector<Placement> _triggers;
    Solver _solver;
    ContactFinder _finder;
    Contacts _contacts;
    uint64_t _lastSerial = 0;
};

}  // namespace ww
