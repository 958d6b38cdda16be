#pragma once

#include "engine/core/math.h"

namespace ww {

/// Bounds on where things may go. An axis whose two bounds are equal is open.
struct Arena : Rect {
    bool IsSet() const { return max != Vec2{}; }
    bool Bounds(int axis) const { return min[axis] != max[axis]; }
    bool BoundsX() const { return Bounds(0); }
    bool BoundsY() const { return Bounds(1); }

    /// The nearest point that is at most `slack` outside. Where the bounds cross, the lower one wins.
    Vec2 Clamp(Vec2 point, float slack = 0) const {
        // Built from its two coordinates, and not written into `point` one at a time: a crowd's clamp compares the
        // result with the point every frame, and reading back the halves just written stalls.
        const auto axis = [&](int at) {
            return Bounds(at) ? std::max(min[at] - slack, std::min(point[at], max[at] + slack)) : point[at];
        };
        return {axis(0), axis(1)};
    }

    /// Narrows one axis to what the other arena allows on it.
    void CutTo(const Arena& other, int axis) {
        if (!other.Bounds(axis)) return;
        min[axis] = std::max(min[axis], other.min[axis]);
        max[axis] = std::min(max[axis], other.max[axis]);
    }
};

}  // namespace ww
