/*
 * Turns a beam round its parent for a set time while it fades in, then lets it fade out as it goes
 * on turning.
 */
#include "skills/active/xgun_laser.h"

#include "battle/util/unpaused.h"

namespace ww::skills {

WW_COMPONENT(XGunLaser);

void XGunLaser::Init(SkillBase& skill, float duration, float damage, float speed) {
    Arm(skill, damage, {}, speed);
    StartRoutine(MoveCoroutine(duration));
}

Routine XGunLaser::MoveCoroutine(float duration) {
    _sprite->SetAlpha(0);
    TweenAlpha(*_sprite, 1, 0.25f).SetEase(Ease::OutSine);
    co_await Sweep(duration);
    TweenAlpha(*_sprite, 0, 0.25f).SetEase(Ease::InSine);
    // The skill is released as the fade begins, not after the last half second of turning.
    _skill->isRunning = false;
    co_await Sweep(0.5f);
}

Routine XGunLaser::Sweep(float seconds) {
    for (; seconds > 0; seconds -= Time::kPhysicsStep) {
        co_await UnpausedStep();
        const float angle = Self().LocalRotation() + _speed * Time::kPhysicsStep;
        Self().SetLocalRotation(angle);
        Self().SetLocalPosition(Direction(angle));
    }
}

void XGunLaser::OnTriggerStay(Collider& other) {
    // The beam hurts only while at least half visible, so its faint beginning and end do no
    // damage.
    if (const auto body = other.Get<EntityBase>(); body && _sprite->Alpha() >= 0.5f) Hit(*body);
}

}  // namespace ww::skills
