/*
 * Tests whether two outlines touch, by comparing the distance between their cores, the bare points
 * without radii, with the sum of the radii. Two circles need only the distance of their centres;
 * other shapes go through Box2D.
 */
#include "engine/physics/shape.h"

#include <box2d/b2_distance.h>

#include "engine/physics/box2d_bridge.h"

namespace ww {
namespace {

float CoreDistance(const Shape& a, const Shape& b) {
    if (a.count == 1 && b.count == 1) return Distance(a.points[0], b.points[0]);

    // Measured from a point of one shape, so that precision does not suffer far from the origin.
    b2Vec2 pointsA[4], pointsB[4];
    for (int i = 0; i < a.count; ++i) pointsA[i] = ToBox2D(a.points[i] - a.points[0]);
    for (int i = 0; i < b.count; ++i) pointsB[i] = ToBox2D(b.points[i] - a.points[0]);

    b2DistanceInput input;
    input.proxyA.Set(pointsA, a.count, 0);
    input.proxyB.Set(pointsB, b.count, 0);
    input.transformA.SetIdentity();
    input.transformB.SetIdentity();
    input.useRadii = false;
    b2SimplexCache cache{};
    b2DistanceOutput output;
    b2Distance(&output, &cache, &input);
    return output.distance;
}

}  // namespace

bool Shape::Touches(const Shape& other, float gap) const {
    constexpr float kRounding = 1e-5f;
    // Circles of radius 0.5 with centres 1.02 apart touch with a gap of 0.03, but not with none.
    return CoreDistance(*this, other) <= radius + other.radius + gap + kRounding;
}

}  // namespace ww
