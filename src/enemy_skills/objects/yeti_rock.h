#pragma once

#include "enemy_skills/objects/enemy_barrier.h"

namespace ww::enemy_skills {

/// A boulder from the sky. Its clip lands it, calls `OnExplode`, and ends with `ReturnObject`. It hits the hero once as
/// he meets it, and its barrier goes on at a tenth of that.
class YetiRock : public Hazard {
public:
    void Describe(Schema& schema) override;

    void Init(EnemySkillBase& skill, float damage, float size);

    /// Gives the spot where it has landed. Subscriptions last for one fall.
    Event<Vec2> exploded;

private:
    void OnTriggerEnter(Collider& other) override;
    void OnExplode();

    Ref<EnemyBarrier> _barrier;
};

}  // namespace ww::enemy_skills
