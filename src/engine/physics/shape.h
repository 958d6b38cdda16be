#pragma once

#include <array>

#include "engine/core/math.h"

namespace ww {

/// A convex outline in the world, grown by `radius`: one point is a circle, two a rounded edge, four a box. With no
/// points it touches nothing.
struct Shape {
    std::array<Vec2, 4> points{};
    int count = 0;
    float radius = 0;

    bool Empty() const { return count == 0; }
    Vec2 Centre() const;
    Rect Bounds() const;
    /// Whether the two overlap or are at most `gap` apart. Neither may be empty.
    bool Touches(const Shape& other, float gap = 0) const;
};

}  // namespace ww
