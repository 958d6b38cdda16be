/*
 * Turns a ball inward at the view's edges and the fence, flips it off other bodies, and runs a
 * short-lived extra speed beside its own. A subclass launches the ball once, then steers it before
 * each roll, while the physics update drains the extra speed.
 */
#include "skills/active/bouncing_ball.h"

#include "battle/util/in_game_util.h"

namespace ww::skills {
namespace {

/// As shares of the ball's speed: what a turn adds, and what a second takes away again.
constexpr float kBoost = 0.2f, kBoostDecay = 0.4f;

}  // namespace

void BouncingBall::BounceOff(Vec2 other) {
    (other.x > Position().x ? _dir.y : _dir.x) *= -1;
}

void BouncingBall::Launch() {
    _prevDir = _dir;
    _addSpeed = 0;
    LeaveHero();
}

bool BouncingBall::Steer(Vec2 viewport) {
    for (const int axis : {0, 1}) {
        if (viewport[axis] <= 0) _dir[axis] = std::abs(_dir[axis]);
        if (viewport[axis] >= 1) _dir[axis] = -std::abs(_dir[axis]);
    }
    if (SqrLength(_dir - std::exchange(_prevDir, _dir)) < 1e-10f) return false;
    _addSpeed = std::max(_addSpeed, kBoost * _speed);
    return true;
}

void BouncingBall::KeepInArena() {
    const auto inside = InGameUtil::NeedClampedPos(Position());
    if (!inside) return;
    for (const int axis : {0, 1})
        if ((*inside)[axis] != Position()[axis]) _dir[axis] *= -1;
    // The next Steer would otherwise take this flip for a turn and boost it.
    _prevDir = _dir;
    SetPosition(*inside);
}

void BouncingBall::FixedUpdate() {
    // A fresh boost of 0.2 speeds drains at 0.4 a second, so it lasts half a second.
    _addSpeed = std::max(std::min(_addSpeed - kBoostDecay * _speed * Time::kPhysicsStep, _speed), 0.f);
}

}  // namespace ww::skills
