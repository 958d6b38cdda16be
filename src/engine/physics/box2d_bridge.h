/*
 * Converts vectors between the engine's type and Box2D's, coordinate by coordinate and without
 * scaling.
 */
#pragma once

#include <box2d/b2_math.h>

#include "engine/core/math.h"

namespace ww {

inline b2Vec2 ToBox2D(Vec2 v) {
    return {v.x, v.y};
}

inline Vec2 FromBox2D(b2Vec2 v) {
    return {v.x, v.y};
}

}  // namespace ww
