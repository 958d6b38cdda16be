/*
 * Chooses where enemies appear around the hero, as offsets from him. `ResetDegree` first picks a
 * cone from tables by where he stands in the arena; the position methods then draw an angle and a
 * distance. `RandomSpawnPosition` starts from the hero's heading and fits it to the cone, while
 * `DegreeSpawnPosition` takes its angle as given.
 */
#include "battle/wave/spawn_cone.h"

#include <tuple>

#include "engine/core/random.h"

namespace ww {
namespace {

using Range = std::pair<float, float>;

// The closed case draws from one degree inside each end, so 361 leaves 1 to 360, a full turn.
constexpr Range kAllRound{0, 361};
/// By the third of the arena in which the hero stands, from left to right and from bottom to top.
constexpr Range kCorridorCones[3] = {{-45, 10}, {-30, 30}, {-10, 45}};
constexpr Range kClosedCones[3][3] = {
    {{-95, 5}, {-150, -30}, {-190, -80}}, {{-60, 60}, kAllRound, {120, 240}}, {{-5, 95}, {30, 150}, {80, 190}}};

// The bounds are widened by a tenth first. An arena from -10 to 10 counts as -11 to 11 in thirds
// of 7.33, so a hero at -5 is in third 0 and one at 5 in third 2. Beyond the widened bounds there
// is no third.
std::optional<int> Third(const Arena& arena, Vec2 hero, int axis) {
    const float min = arena.min[axis] * 1.1f, max = arena.max[axis] * 1.1f;
    const int third = FloorToInt((hero[axis] - min) / ((max - min) / 3));
    return third >= 0 && third < 3 ? std::optional(third) : std::nullopt;
}

/// Radians, clockwise from up: roughly where the hero is heading.
float BaseAngle(const SpawnCone::Situation& situation, float ignoreDirection) {
    // `ignoreDirection` acts as the chance of dropping the heading: the nearer to 1, the more
    // often any direction will do.
    if (situation.heroDirection == Vec2{} || ignoreDirection >= Random::Value()) return Random::Range(0.f, 2 * kPi);

    const float heading = kPi / 2 - std::atan2(situation.heroDirection.y, situation.heroDirection.x);
    float side = 0;
    if (situation.canMoveX && situation.canMoveY)
        side = std::trunc(heading / (kPi / 2)) * (kPi / 2);
    else if (situation.canMoveX)
        side = kPi / 2 - std::trunc(heading / kPi) * kPi;
    else if (situation.canMoveY)
        side = std::trunc(heading / kPi) * kPi;
    else
        side = Random::Range(0.f, 2 * kPi);
    return Random::Range(side - kPi / 4, side + kPi / 4);
}

}  // namespace

void SpawnCone::ResetDegree(const Arena& arena, Vec2 hero) {
    if (!arena.BoundsX()) {
        std::tie(rangeMin, rangeMax) = kAllRound;
        return;
    }
    rotateWhenBorder = arena.BoundsY();
    // In a corridor the row is a filler 0, so that only the column decides. Without a third on a
    // needed axis, the previous cone stays.
    const auto column = Third(arena, hero, 0), row = rotateWhenBorder ? Third(arena, hero, 1) : 0;
    if (column && row)
        std::tie(rangeMin, rangeMax) = rotateWhenBorder ? kClosedCones[*column][*row] : kCorridorCones[*column];
}

Vec2 SpawnCone::RandomSpawnPosition(const Situation& situation, float ignoreDirection) const {
    const float distance = Random::Range(situation.radius, situation.radius + 0.5f);
    const float angle = BaseAngle(situation, ignoreDirection) * kRadToDeg;
    // No cone is set yet, so any angle will do. The minus turns clockwise into the
    // counter-clockwise that `Direction` takes here.
    if (rangeMin == rangeMax) return Direction(-angle) * distance;
    if (!rotateWhenBorder) return Direction(DrawAlongCorridor(angle)) * (distance * 1.25f);

    const bool inside = angle >= rangeMin + 1 && angle <= rangeMax - 1;
    return Direction(inside ? angle : Random::Range(rangeMin + 1, rangeMax - 1)) * (distance * 2);
}

// The cone plays no part here. A radius of 12 gives 12 to 16.2, or 24 to 32.4 in a closed arena.
Vec2 SpawnCone::DegreeSpawnPosition(float radius, float degree) const {
    return Direction(degree) * (Random::Range(radius, 1.35f * radius) * (rotateWhenBorder ? 2.f : 1.f));
}

// Subtracting from 180 swaps up and down but keeps left and right: the cone from -45 to 10 becomes
// 170 to 225.
float SpawnCone::DrawAlongCorridor(float angle) const {
    return angle > 90 && angle < 270 ? Random::Range(180 - rangeMax, 180 - rangeMin)
                                     : Random::Range(rangeMin, rangeMax);
}

}  // namespace ww
