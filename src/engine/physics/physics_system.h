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

    void Run(Phase phase) override;

private:
    void Step();
    void Refresh(Collider& collider);
    void MeasureTravel();

    template <class T>
    static void Enlist(std::vector<T*>& list, T& member);
    template <class T>
    static void Delist(std::vector<T*>& list, T& member);
    std::vector<Collider*>& ListOf(const Collider& collider);

    std::vector<Rigidbody*> _bodies;
    std::vector<Collider*> _solids, _triggers;
    Solver _solver;
    ContactFinder _finder;
    Contacts _contacts;
    uint64_t _lastSerial = 0;
};

}  // namespace ww
