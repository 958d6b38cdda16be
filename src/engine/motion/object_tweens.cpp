/*
 * Makes the tweens that move, scale, turn, punch and shake objects. Plain changes hand a getter
 * and a setter to the general tweens, while paths, punches, shakes and relative turns put off
 * reading their start until the tween begins. Paths and swings are first laid out as a route of
 * straight stretches, which the tween's progress then walks along.
 */
#include <algorithm>

#include "engine/core/per_run.h"
#include "engine/core/random.h"
#include "engine/motion/tween.h"
#include "engine/scene/object.h"

namespace ww {
namespace {

/// A change that needs more than a start and an end: `plan` runs when it begins, and gives what shows each moment.
template <class Plan>
Tween TweenPlanned(const Tracked& target, float seconds, Plan plan) {
    // `Begin` has to come before `Show`, since `show` is empty until the plan has run. Beginning
    // again replaces it with one made from the values of that moment.
    struct Player : TweenPlayer {
        Player(const Tracked& target, float seconds, Plan plan) : TweenPlayer(target, seconds), plan(std::move(plan)) {}
        void Begin() override { show.emplace(plan()); }
        void Show(float progress) override { (*show)(progress); }

        // Kept as long as `show` and destroyed after it, because what the plan returns may refer
        // to the plan's own captures.
        Plan plan;
        std::optional<std::invoke_result_t<Plan>> show;
    };
    return Tween(std::make_unique<Player>(target, seconds, std::move(plan)));
}

/// Straight stretches between points, each reached at its mark. The marks rise from 0 to any end.
struct Route {
    void Add(Vec2 point, float stretch) {
        // The first point lies at mark 0, whatever stretch is passed with it.
        marks.push_back(marks.empty() ? 0 : marks.back() + stretch);
        points.push_back(point);
    }

    // Needs at least one point. With marks 0, 10 and 30, a progress of 0.5 is mark 15, a quarter
    // of the way from the second point to the third.
    Vec2 At(float progress, Ease stretchEase) const {
        const float mark = Clamp01(progress) * marks.back();
        // The first mark beyond the current one. The mark before it is not beyond, so the division
        // is never by zero, even where points coincide. When all marks are 0, the last point is
        // given.
        const size_t next = std::ranges::upper_bound(marks, mark) - marks.begin();
        if (next == marks.size()) return points.back();
        const float t = (mark - marks[next - 1]) / (marks[next] - marks[next - 1]);
        return Lerp(points[next - 1], points[next], Eased(stretchEase, t));
    }

    std::vector<Vec2> points;
    std::vector<float> marks;
};

// Runs from `from` at 0 to `to` at 1. The slope at `from` is half of `to - before` and at `to`
// half of `after - from`, so neighbouring pieces join without a corner.
Vec2 CatmullRom(Vec2 before, Vec2 from, Vec2 to, Vec2 after, float t) {
    const Vec2 square = 2.f * before - 5.f * from + 4.f * to - after;
    const Vec2 cube = 3.f * (from - to) + after - before;
    return from + 0.5f * t * (to - before + t * (square + t * cube));
}

// Needs at least one point, as `last` would wrap round otherwise. The marks are the distances
// covered, so equal steps of progress cover equal lengths of the route, however far apart the
// points are.
Route CurveThrough(const std::vector<Vec2>& points) {
    constexpr int kStretches = 10;
    const size_t last = points.size() - 1;
    Route route;
    route.Add(points[0], 0);
    for (size_t i = 0; i < last; ++i) {
        // At either end, where a neighbour is lacking, the end point itself stands in for it.
        const Vec2 before = points[i == 0 ? 0 : i - 1], after = points[std::min(i + 2, last)];
        for (int step = 1; step <= kStretches; ++step) {
            const float t = static_cast<float>(step) / kStretches;
            // Takes the given point itself at the end of a piece, so that no rounding error gets
            // in.
            const Vec2 point = t == 1 ? points[i + 1] : CatmullRom(before, points[i], points[i + 1], after, t);
            route.Add(point, Distance(point, route.points.back()));
        }
    }
    return route;
}

/// Leaves zero for `turn(index, strength left)` again and again, and comes back to it.
Route Swings(int vibrato, float seconds, auto turn) {
    // At least 2, so that there is one turn between leaving and coming back. A vibrato of 10 over
    // 0.5 seconds gives 5 equal stretches and four turns, with 1, 0.8, 0.6 and 0.4 of the strength
    // left.
    const int count = std::max(2, ToInt(vibrato * seconds));
    Route route;
    route.Add({}, 0);
    for (int i = 0; i < count - 1; ++i) route.Add(turn(i, 1 - static_cast<float>(i) / count), 1);
    route.Add({}, 1);
    return route;
}

// Odd turns go to the other side, scaled by the elasticity; at 0 they only come back to rest. With
// the four turns above and an elasticity of 0.5, the shares of the strength are 1, -0.4, 0.6 and
// -0.2.
Route Swings(const Punch& punch, float seconds) {
    return Swings(punch.vibrato, seconds, [&](int index, float left) {
        return punch.strength * left * (index % 2 == 0 ? 1 : -Clamp01(punch.elasticity));
    });
}

Route Swings(const Shake& shake, float seconds) {
    // A shake is only seen, so it leaves the simulation's random source alone.
    struct ShakeRandom : RandomStream {};
    RandomStream& random = PerRun<ShakeRandom>();
    float angle = random.Range(0.f, 360.f);
    return Swings(shake.vibrato, seconds, [&](int, float left) {
        // About half a turn from the last direction, give or take `randomness` degrees, so that
        // the shake keeps crossing the middle.
        angle += 180 + random.Range(-shake.randomness, shake.randomness);
        return Direction(angle) * shake.strength * (shake.fadeOut ? left : 1);
    });
}

// Adds the offsets to the value found when the tween begins, and ends on that value since the
// swings end at zero.
Tween TweenAround(const Tracked& target, auto get, auto set, Route offsets, float seconds) {
    const auto plan = [get, set, offsets = std::move(offsets)] {
        // `offsets` is referred to, not copied: it belongs to the plan, which the player keeps
        // beside this function.
        return [set, &offsets, rest = Vec2(get())](float progress) { set(rest + offsets.At(progress, Ease::OutQuad)); };
    };
    // Each swing is eased by itself, so the progress over all of them stays even.
    return TweenPlanned(target, seconds, plan).SetEase(Ease::Linear);
}

Tween TweenAroundPosition(Object& object, Route offsets, float seconds) {
    return TweenAround(object, std::bind_front(&Object::LocalPosition, &object),
                       std::bind_front(&Object::SetLocalPosition, &object), std::move(offsets), seconds);
}

Tween TweenLocalAxis(Object& object, int axis, float to, float seconds) {
    const auto get = [&object, axis] { return object.LocalPosition()[axis]; };
    const auto set = [&object, axis](float value) {
        // Read anew at each step, so that something else can move the other axis meanwhile.
        Vec2 position = object.LocalPosition();
        position[axis] = value;
        object.SetLocalPosition(position);
    };
    return TweenValue(object, get, set, to, seconds);
}

}  // namespace

Tween TweenMove(Object& object, Vec2 to, float seconds) {
    return TweenProperty(object, &Object::Position, &Object::SetPosition, to, seconds);
}

Tween TweenLocalMove(Object& object, Vec2 to, float seconds) {
    return TweenProperty(object, &Object::LocalPosition, &Object::SetLocalPosition, to, seconds);
}

Tween TweenLocalMoveX(Object& object, float to, float seconds) {
    return TweenLocalAxis(object, 0, to, seconds);
}

Tween TweenLocalMoveY(Object& object, float to, float seconds) {
    return TweenLocalAxis(object, 1, to, seconds);
}

Tween TweenScale(Object& object, Vec2 to, float seconds) {
    return TweenProperty(object, &Object::LocalScale, &Object::SetLocalScale, to, seconds);
}

Tween TweenScale(Object& object, float to, float seconds) {
    return TweenScale(object, Vec2(to), seconds);
}

Tween TweenRotate(Object& object, float to, float seconds) {
    return TweenProperty(object, &Object::LocalRotation, &Object::SetLocalRotation, to, seconds);
}

// Works from the angle at the beginning, not from the last step, so errors do not add up. 720
// degrees go round twice.
Tween TweenRotateBy(Object& object, float degrees, float seconds) {
    return TweenPlanned(object, seconds, [&object, degrees] {
        return [&object, degrees, from = object.LocalRotation()](float progress) {
            object.SetLocalRotation(from + degrees * progress);
        };
    });
}

Tween TweenPath(Object& object, std::vector<Vec2> points, float seconds) {
    // Keeps a place for the start, which is filled in when the tween begins. Beginning again
    // overwrites it, so the path does not grow. The points are in the same space as `Position`.
    points.insert(points.begin(), Vec2{});
    return TweenPlanned(object, seconds, [&object, points = std::move(points)]() mutable {
        points.front() = object.Position();
        return [&object, route = CurveThrough(points)](float progress) {
            object.SetPosition(route.At(progress, Ease::Linear));
        };
    });
}

// The punch is added to the scale, not multiplied: a strength of 0.2 takes a scale of 1 to 1.2 at
// the first turn.
Tween TweenPunchScale(Object& object, const Punch& punch, float seconds) {
    const auto set = std::bind_front(&Object::SetLocalScale, &object);
    return TweenAround(object, std::bind_front(&Object::LocalScale, &object), set, Swings(punch, seconds), seconds);
}

Tween TweenPunchPosition(Object& object, const Punch& punch, float seconds) {
    return TweenAroundPosition(object, Swings(punch, seconds), seconds);
}

Tween TweenShakePosition(Object& object, const Shake& shake, float seconds) {
    return TweenAroundPosition(object, Swings(shake, seconds), seconds);
}

// Writes straight to `offset`, which has to exist for as long as the tween runs.
Tween TweenShake(const Tracked& target, Vec2& offset, const Shake& shake, float seconds) {
    return TweenAround(
        target, [&offset] { return offset; }, [&offset](Vec2 value) { offset = value; }, Swings(shake, seconds),
        seconds);
}

}  // namespace ww
