#pragma once

#include <memory>
#include <vector>

#include "engine/physics/contact_finder.h"

class b2Body;
class b2World;

namespace ww {

class Rigidbody;

/// Keeps solid colliders out of each other, with one Box2D body for each. Objects own their positions and rigid bodies
/// their velocities: both are handed to Box2D before a step and taken back after it.
class Solver {
public:
    explicit Solver(const LayerMatrix& matrix);
    ~Solver();

    /// `body` may be null. The result names the solid until it is removed.
    int Add(const Presence& presence, Rigidbody* body);
    void Remove(int solid);

    /// The shapes of the presences must be up to date; those of the bodies that moved are stale afterwards.
    void Step();

private:
    struct Solid {
        /// Null in a free entry.
        const Presence* presence = nullptr;
        Rigidbody* body = nullptr;
        b2Body* box = nullptr;
        /// The fixture's outline, around the shape's centre.
        Shape outline;
        /// From the Box2D body to the object.
        Vec2 toObject{};
        /// Where the last step left the object; anything else is a teleport.
        Vec2 leftAt{};
        float mass = 0;
        bool dynamic = false;
    };

    void HandOver(Solid& solid);
    void Build(Solid& solid, const Shape& outline, Vec2 position);
    void Discard(Solid& solid);
    void TakeBack(Solid& solid);

    const LayerMatrix& _matrix;
    std::unique_ptr<b2World> _world;
    std::vector<Solid> _solids;
    std::vector<int> _free;
};

}  // namespace ww
