#pragma once

#include <box2d/b2_collision.h>

#include "engine/core/math.h"

namespace ww {

inline b2Vec2 ToBox2D(Vec2 v) {
    return {v.x, v.y};
}

inline b2AABB ToBox2D(const Rect& rect) {
    return {ToBox2D(rect.min), ToBox2D(rect.max)};
}

inline Vec2 FromBox2D(b2Vec2 v) {
    return {v.x, v.y};
}

}  // namespace ww
