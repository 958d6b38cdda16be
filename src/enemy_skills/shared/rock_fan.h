#pragma once

#include "enemy_skills/shared/attack.h"

namespace ww::enemy_skills {

/// How a handful of `MoleRock`s is thrown. Each rock draws its own values from these spans.
struct RockFan {
    struct Span {
        float Draw() const;

        float min = 0, max = 0;
    };

    void Describe(Schema& schema);

    /// A fraction of `count` is one more rock. `vigour` is a factor on all but the angles.
    void Throw(Attack& skill, ObjectPool& pool, Vec2 origin, float count, float vigour = 1) const;

    Span time, range, power, size;
    /// The first rock flies up. Each other turns by all the angles before it, and by its index times this many degrees.
    Span angle;
};

}  // namespace ww::enemy_skills
