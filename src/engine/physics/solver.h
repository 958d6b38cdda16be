#pragma once

#include <memory>
#include <vector>

#include "engine/physics/collider.h"

class b2Body;
class b2World;

namespace ww {

class Rigidbody;

/// Keeps solid colliders out of each other, with one Box2D body for each. Objects own their positions and rigid bodies
/// their velocities: both are handed to Box2D before a step and taken back after it. It also keeps the solids' outlines
/// in the contact finder up to date, in the same passes.
class Solver {
public:
    explicit Solver(const LayerMatrix& matrix);
    ~Solver();

    /// `body` may be null. The result names the solid until it is removed.
    int Add(Collider& collider, Rigidbody* body);
    void Remove(int solid);
    void Reshape(int solid) { _solids[solid].placement.reshaped = true; }

    /// Brings the solids' outlines in `finder` up to date before the step; those of the bodies that moved are stale
    /// after it.
    void Step(ContactFinder& finder);
    /// Brings the solids' outlines in `finder` up to date.
    void Refresh(ContactFinder& finder);

private:
    /// What every pass over the solids reads, in one cache line each.
    struct alignas(64) Solid {
        /// Its collider is null in a free entry.
        Placement placement;
        Rigidbody* body = nullptr;
        b2Body* box = nullptr;
        /// From the Box2D body to the object.
        Vec2 toObject{};
        /// Where the last step left the object; anything else is a teleport.
        Vec2 leftAt{};
        float mass = 0;
        bool dynamic = false;
    };
    static_assert(sizeof(Solid) == 64);

    void HandOver(Solid& solid, Shape& builtOutline);
    void Build(Solid& solid, const Shape& outline, Vec2 position);
    void Discard(Solid& solid);
    void TakeBack(Solid& solid);

    const LayerMatrix& _matrix;
    std::unique_ptr<b2World> _world;
    std::vector<Solid> _solids;
    /// The fixtures' outlines, around the shapes' centres, by solid: only the hand-over looks at them.
    std::vector<Shape> _outlines;
    std::vector<int> _free;
};

}  // namespace ww
