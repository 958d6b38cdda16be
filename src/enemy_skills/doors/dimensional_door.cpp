/*
 * Carries the hero from one door of a pair to the other, and lends each door a pooled ring to
 * spread and shrink. A door works only while three things agree: no cooldown is running, it is not
 * gliding, and it is not being shot. Every path that gives up a ring ends in `ReturnRing`.
 */
#include "enemy_skills/doors/dimensional_door.h"

#include "battle/util/battle_sound.h"
#include "battle/util/unpaused.h"
#include "enemy_skills/shared/hazard.h"

namespace ww::enemy_skills {

WW_COMPONENT(DimensionalDoor);

void DimensionalDoor::Describe(Schema& schema) {
    schema.Field("col", _col);
    schema.Field("spriteRenderer", _spriteRenderer);
    schema.Field("light", _light);
    schema.Field("sparks", _sparks);
    schema.Field("ringObject", _ringObject);
}

void DimensionalDoor::Init(EntityBase& caster, DimensionalDoor& otherDoor, Color color) {
    _caster = &caster;
    _otherDoor = &otherDoor;
    _spriteRenderer->SetColor(color);
}

void DimensionalDoor::OnTriggerEnter(Collider& other) {
    if (!IsOpen() || !IsHero(other)) return;
    // Both doors cool down for a second. Without this the hero would touch the other door on
    // arrival and be sent straight back.
    for (DimensionalDoor* door : {this, _otherDoor.Get()}) {
        StartRoutine(door->SetTimeANDTimeDown(1));
        door->_sparks->Play();
    }
    other.SetPosition(_otherDoor->Position());
    PlayEffect("Skill/Spirit_InitEvo");
}

Routine DimensionalDoor::SetTimeANDTimeDown(float time) {
    _col->SetEnabled(false);
    // `SetShot(false)` may set the time to -1 meanwhile, which ends the wait at the next frame.
    for (_coolTime = time; _coolTime > 0; _coolTime -= Time::Delta()) co_await NextFrame();
    _col->SetEnabled(true);
}

Routine DimensionalDoor::MoveDoor(Vec2 destination, float speed, float space) {
    _isCanTeleport = false;
    while (Distance(Position(), destination) > space) {
        co_await UnpausedFrame();
        // At speed 0.75 and a frame of 0.02 seconds, this covers 1.5% of the way left. The steps
        // keep shrinking, so `space` has to be above zero for the glide to end in good time.
        SetPosition(Lerp(Position(), destination, Clamp01(speed * Time::Delta())));
    }
    _isCanTeleport = true;
}

void DimensionalDoor::SetShot(bool isShoot) {
    _isShoot = isShoot;
    if (!isShoot) _coolTime = -1;
}

void DimensionalDoor::SpreadRing() {
    // The door keeps track of one ring, so an earlier one goes back before the field is
    // overwritten.
    ReturnRing();
    _ring = &ObjectMgr::Instance().GetObject<DimensionalRingObject>(_ringObject, Position());
    _ring->caster = _caster;
    _ringRoutine = StartRoutine(_ring->SpreadRing());
    PlayEffect("Skill/PulseBomb", 0.8f, 0.6f);
}

void DimensionalDoor::ShrinkRing() {
    // A spread that went on beside it would hold the ring still for ever.
    _ringRoutine.Stop();
    if (_ring) _ringRoutine = StartRoutine(TakeRingBack());
}

Routine DimensionalDoor::TakeRingBack() {
    co_await _ring->ShrinkRing();
    ReturnRing();
}

void DimensionalDoor::ReturnRing() {
    _ringRoutine.Stop();
    // The field is emptied first, so a second call, as from `OnDisable`, finds nothing to return.
    if (const auto ring = std::exchange(_ring, nullptr)) ObjectMgr::Instance().ReturnObject(ring->Self());
}

}  // namespace ww::enemy_skills
