#pragma once

#include "enemy_skills/objects/warning.h"
#include "enemy_skills/shared/hazard.h"

namespace ww::enemy_skills {

class Barrage;

/// Bursts when its time is up, which hurts the hero if he is near.
class EnemyTrap : public Hazard {
public:
    void Describe(Schema& schema) override;

    /// With a barrage, the burst also fires one of its rings.
    void Init(EnemySkillBase& caster, float size, float damage, float duration, Ref<Barrage> targetBarrage);
    /// A third of the picture's diagonal, as for a body.
    float EntitySize() const { return Length(_sprite->Bounds().Size()) * 0.333f; }

private:
    Routine RemainCoroutine(float duration, Ref<Barrage> barrage);
    void Explosion();

    Ref<SpriteRenderer> _sprite;
    Ref<Warning> _warning;
    Prefab _blast;
};

}  // namespace ww::enemy_skills
