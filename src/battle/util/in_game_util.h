#pragma once

#include <optional>
#include <vector>

#include "data/config/global_value.h"
#include "data/setting/content_setting.h"
#include "engine/async/routine.h"
#include "engine/motion/tween.h"

namespace ww {

class Enemy;

using EnemyList = std::vector<Ref<Enemy>>;

/// Questions about the arena, the view and the enemies in it.
struct InGameUtil {
    // Each looks one step ahead along `vel`. It gives nothing when that point is inside the arena, widened by
    // `offset`, and otherwise where to go instead.

    /// Beyond a corner, the point moves toward the world's origin.
    static std::optional<Vec2> NeedClampedPos(Vec2 position, Vec2 vel = {}, float offset = 0);
    /// The nearest point inside.
    static std::optional<Vec2> NeedPerfectClampedPos(Vec2 position, Vec2 vel = {}, float offset = 0);
    /// The same, looking one frame ahead.
    static std::optional<Vec2> NeedClampedPosLegacy(Vec2 position, Vec2 vel);

    // Viewport coordinates run from 0 to 1 across the screen; an `offset` is in those.
    static Vec2 GetCameraPos(Vec2 position);
    static Vec2 CameraBasedPosition(Vec2 viewport);
    /// On screen, or at most `offset` outside it.
    static bool CheckCameraPos(Vec2 position, float offset = 0);
    /// The nearest point that is at least `offset` inside the screen.
    static Vec2 ClampCameraPos(Vec2 position, float offset);

    /// The rotation that points an upright picture from `start` to `end`.
    static float GetAngle(Vec2 start, Vec2 end) { return Heading(end - start); }
    /// Clockwise from up, in radians.
    static float GetRadian(Vec2 direction) { return kPi / 2 - std::atan2(direction.y, direction.x); }
    /// Counter-clockwise from the right, in degrees.
    static float GetLegacyAngle(Vec2 start, Vec2 end) {
        return std::atan2(end.y - start.y, end.x - start.x) * kRadToDeg;
    }

    enum class Sort { None, Nearest, Shuffled };
    struct Query {
        Sort sort = Sort::None;
        Vec2 from{};
        /// These two do not limit when 0 or less.
        int maxCount = 0;
        float range = 0;
        float offset = 0;
    };
    /// `GetEntitiesInScreen({.sort = Sort::Nearest, .from = Position(), .maxCount = 3})`
    static EnemyList GetEntitiesInScreen(const Query& query);
    /// Empty when the screen is.
    static Ref<Enemy> NearestInScreen(Vec2 from, float offset = 0);
    /// Any enemy within reach, on screen or not; empty when there is none.
    static Ref<Enemy> GetRandomEntity(Vec2 from, float maxLength);

    static bool RollTheDice(float rate);
    /// A number below 1 that follows from the game's time and the seed alone.
    static float CustomRandom(int64_t seed);

    /// Bursts that shake the camera, `delayTime` apart.
    static Routine ExplodeEffect(Vec2 position, float delayTime, float randomRange, int count);
    /// A hop whose middle is `power` above the straight way.
    static Tween DOJump(Object& target, Vec2 end, float power, float duration);
    static void ShakeCamera(float duration, float strength);

    static StageType ContentTypeToStageType(ContentType type);
};

}  // namespace ww
