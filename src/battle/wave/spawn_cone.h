#pragma once

#include "battle/util/arena.h"

namespace ww {

/// The directions, seen from the hero, from which enemies may come: toward wherever the arena has room. Angles are in
/// degrees, counter-clockwise from up.
struct SpawnCone {
    /// What placing an enemy needs to know of the hero and the camera.
    struct Situation {
        float radius = 0;
        /// Zero when he stands.
        Vec2 heroDirection{};
        bool canMoveX = true, canMoveY = true;
    };

    void ResetDegree(const Arena& arena, Vec2 hero);

    // Both give an offset from the hero.
    Vec2 RandomSpawnPosition(const Situation& situation, float ignoreDirection) const;
    Vec2 DegreeSpawnPosition(float radius, float degree) const;

    /// An angle in the cone, or in its mirror image when `angle` (0 to 360) points down.
    float DrawAlongCorridor(float angle) const;

    /// Equal until the cone is first set.
    float rangeMin = 0, rangeMax = 0;
    /// The arena is closed: enemies keep to the cone, and come from twice as far.
    bool rotateWhenBorder = false;
};

}  // namespace ww
