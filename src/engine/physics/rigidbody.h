#pragma once

#include "engine/core/enum.h"
#include "engine/render/draw_group.h"

namespace ww {

WW_ENUM(BodyType, Dynamic, Static);

/// Moves its object by a velocity at every physics step. With a solid collider on the same object it also shoves and
/// is shoved; it never turns, bounces or rubs. Setting the object's position is a teleport, and is always allowed.
/// Whatever moves the object during a step is drawn smoothly between steps. Deactivation clears velocity and force.
///
/// Aligned to a cache line, so that everything the solver reads and writes at each step, from the flags it inherits to
/// the velocity and the force, lies in its second line.
class alignas(64) Rigidbody final : public DrawGroup {
public:
    static constexpr Vec2 kGravity{0, -9.81f};

    void Describe(Schema& schema) override;
    Vec2 DrawOffset() const override;

    bool IsStatic() const { return type == BodyType::Static; }

    Vec2 Velocity() const { return _velocity; }
    /// Anything but zero wakes it. A static body ignores this, and a velocity that is not finite counts as zero.
    void SetVelocity(Vec2 velocity);
    /// Forces add up until the next step, and wake it.
    void AddForce(Vec2 force);

    /// Stops it, and keeps gravity off until it is woken. It only ever sleeps on request.
    void Sleep();
    void WakeUp() { _sleeping = false; }
    bool IsSleeping() const { return _sleeping; }

    BodyType type = BodyType::Dynamic;
    /// Anything up to infinity: the heavier of two bodies yields less.
    float mass = 1;
    /// The share of its velocity that it loses, per second.
    float drag = 0;
    float gravityScale = 0;

private:
    friend class PhysicsSystem;
    friend class Solver;

    void OnEnable() override;
    void OnDisable() override;
    void Accelerate();

    Vec2 _velocity{}, _force{};
    bool _sleeping = false;
    /// The solver has accelerated it and moves it in this step, for it has a solid collider.
    bool _solved = false;
    int _slot = -1;
    /// How far the last step took the object.
    Vec2 _travel{};
};

}  // namespace ww
