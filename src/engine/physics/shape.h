#pragma once

#include <array>

#include <glm/common.hpp>

#include "engine/core/math.h"

namespace ww {

/// A convex outline in the world, grown by `radius`: one point is a circle, two a rounded edge, four a box. With no
/// points it touches nothing.
struct Shape {
    std::array<Vec2, 4> points{};
    int count = 0;
    float radius = 0;

    bool Empty() const { return count == 0; }
    Vec2 Centre() const {
        // Opposite corners of a box, the ends of an edge, or the one point of a circle twice.
        return (points[0] + points[count / 2]) / 2.f;
    }
    Rect Bounds() const {
        Rect bounds{points[0], points[0]};
        for (int i = 1; i < count; ++i) bounds = {glm::min(bounds.min, points[i]), glm::max(bounds.max, points[i])};
        return {bounds.min - radius, bounds.max + radius};
    }
    /// Whether the two overlap or are at most `gap` apart. Neither may be empty.
    bool Touches(const Shape& other, float gap = 0) const;
};

}  // namespace ww
