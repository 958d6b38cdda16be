#pragma once

#include "skills/base/player_skill_object.h"

namespace ww::skills {

/// A beam that sweeps round its parent, and then ends its skill's use. The gun has a pool of these, but none of its
/// levels fires one.
class XGunLaser : public PlayerSkillObject {
public:
    /// `speed` is in degrees a second.
    void Init(SkillBase& skill, float duration, float damage, float speed);

private:
    Routine MoveCoroutine(float duration);
    Routine Sweep(float seconds);
    void OnTriggerStay(Collider& other) override;
};

}  // namespace ww::skills
