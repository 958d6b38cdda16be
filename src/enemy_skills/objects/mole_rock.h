#pragma once

#include "enemy_skills/shared/hazard.h"

namespace ww::enemy_skills {

/// A rock that leaps along an arc. It is gone when it lands, or when it hits the hero on the way.
class MoleRock : public Hazard {
public:
    struct Leap {
        Vec2 dir{};
        /// Seconds in the air, the distance covered, the height of the arc, and the rock's scale.
        float time = 0, range = 0, power = 0, size = 1;
    };

    void Describe(Schema& schema) override;

    void Init(EnemySkillBase& caster, const Leap& leap, float damage, ObjectPool& objPool);
    void ReturnObject() override { _objPool->ReturnObject(Self()); }

private:
    void OnTriggerStay(Collider& other) override;

    Ref<Object> _shadow;
    Ref<ObjectPool> _objPool;
};

}  // namespace ww::enemy_skills
