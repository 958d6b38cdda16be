#pragma once

#include "skills/base/player_skill_object.h"

namespace ww::skills {

/// A ball that stays on screen by bouncing off its edges. Every turn gives it a boost of speed, which wears off.
class BouncingBall : public PlayerSkillObject {
public:
    /// Something to the right reverses the vertical motion, and anything else the horizontal.
    void BounceOff(Vec2 other);

protected:
    /// Follows `Arm`.
    void Launch();
    /// Turns inward at the edges. True, with a boost, when the direction has changed since the last call by any cause.
    bool Steer(Vec2 viewport);
    /// Bounces off the fence, without a boost.
    void KeepInArena();
    /// One physics step.
    void Roll() { SetPosition(Position() + _dir * ((_speed + _addSpeed) * Time::kPhysicsStep)); }

    void FixedUpdate() override;

private:
    Vec2 _prevDir{};
    float _addSpeed = 0;
};

}  // namespace ww::skills
