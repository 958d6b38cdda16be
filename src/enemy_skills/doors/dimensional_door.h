#pragma once

#include "enemy_skills/doors/dimensional_ring_object.h"

namespace ww::enemy_skills {

/// One of a pair: the hero who steps into it comes out of the other.
class DimensionalDoor : public Component {
public:
    void Describe(Schema& schema) override;

    void Init(EntityBase& caster, DimensionalDoor& otherDoor, Color color);

    /// Glides, by `speed` times the way that is left each second, until it is within `space`. The door is shut
    /// meanwhile, and stays so if the routine is stopped.
    Routine MoveDoor(Vec2 destination, float speed, float space);
    /// A door that is being shot is shut too.
    void SetShot(bool isShoot);

    void SpreadRing();
    void ShrinkRing();

    bool IsOpen() const { return _coolTime <= 0 && _isCanTeleport && !_isShoot; }

private:
    void Update() override { _light->SetActive(IsOpen()); }
    void OnTriggerEnter(Collider& other) override;
    void OnDisable() override { ReturnRing(); }

    Routine SetTimeANDTimeDown(float time);
    Routine TakeRingBack();
    void ReturnRing();

    Ref<Collider> _col;
    Ref<SpriteRenderer> _spriteRenderer;
    /// Shows that it is open.
    Ref<Object> _light;
    Ref<ParticleSystem> _sparks;
    Prefab _ringObject;

    Ref<EntityBase> _caster;
    Ref<DimensionalDoor> _otherDoor;
    Ref<DimensionalRingObject> _ring;
    RoutineHandle _ringRoutine;
    float _coolTime = -1;
    bool _isCanTeleport = true;
    bool _isShoot = false;
};

}  // namespace ww::enemy_skills
