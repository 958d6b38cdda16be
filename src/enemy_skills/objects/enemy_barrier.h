#pragma once

#include "enemy_skills/shared/hazard.h"

namespace ww::enemy_skills {

/// A patch of ground that hurts the hero for as long as he stands in it.
class EnemyBarrier : public Hazard {
public:
    void Describe(Schema& schema) override;

    /// It fades after `duration`, and hurts until it is gone.
    void Init(EnemySkillBase& caster, float size, float damage, float duration);
    /// For one that is part of another object, and ends with that.
    void MiniInit(EnemySkillBase& caster, float damage) { Arm(caster, damage); }

private:
    void OnTriggerStay(Collider& other) override;

    Routine RemainCoroutine(float duration);

    Ref<SpriteRenderer> _sprite;
};

}  // namespace ww::enemy_skills
