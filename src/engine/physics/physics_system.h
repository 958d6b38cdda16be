#pragma once

#include <optional>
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
    /// What the passes over the bodies keep of each, beside one another, so that the step's start and end look at the
    /// body's object and not at the body.
    struct Mover {
        Rigidbody* body;
        /// The object's.
        uint32_t pose;
        /// Where the object stood when the step began; empty when the body has come on during the step.
        std::optional<Vec2> stepStart;
    };

    void Step();
    void MeasureTravel();

    static int& SlotOf(const Mover& mover);
    static int& SlotOf(const Placement& trigger);
    template <class T>
    static void Enlist(std::vector<T>& list, T member);
    template <class T>
    static void Delist(std::vector<T>& list, int slot);

    std::vector<Mover> _bodies;
    /// The solids are the solver's.
    std::vector<Placement> _triggers;
    Solver _solver;
    ContactFinder _finder;
    Contacts _contacts;
    uint64_t _lastSerial = 0;
};

}  // namespace ww
