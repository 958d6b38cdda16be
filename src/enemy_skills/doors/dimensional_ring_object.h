#pragma once

#include "battle/entity/entity_base.h"
#include "battle/pool/object_mgr.h"

namespace ww::enemy_skills {

/// A ring that sweeps the whole arena, and hurts the hero whenever its rim meets him. Only a door leads past it.
class DimensionalRingObject : public PoolObject {
public:
    void Describe(Schema& schema) override;

    // Each goes on from the radius that the object has, even from an earlier use, and leaves it harmless.
    Routine SpreadRing();
    Routine ShrinkRing();

    Ref<EntityBase> caster;

private:
    void OnTriggerStay(Collider& other) override;
    void OnTriggerExit(Collider&) override { _heroOnRim = false; }

    Routine SweepTo(float radius);

    /// An amount, not a factor.
    float _damage = 0;
    /// Units a second.
    float _ringSpeed = 3;
    Ref<EdgeCollider> _col;
    Ref<Object> _spriteObject;
    bool _heroOnRim = false;
};

}  // namespace ww::enemy_skills
