/*
 * Throws a claw after the hero. `Init` makes it visible and frees it from its parent, then a
 * routine steers it at each physics step, fades it out and reports through `ended`. A hit on the
 * way hides the claw and disarms it, but leaves the routine running, so the time until `ended`
 * stays the same.
 */
#include "enemy_skills/objects/claw.h"

#include "battle/flow/game_management.h"
#include "enemy_skills/shared/hazard.h"
#include "engine/motion/tween.h"

namespace ww::enemy_skills {

WW_COMPONENT(Claw);

void Claw::Describe(Schema& schema) {
    schema.Field("sprite", _sprite);
    schema.Field("collider", _collider);
    schema.Field("rigidbody", _rigidbody);
    schema.Field("animator", _animator);
}

void Claw::Init(EnemySkillBase& caster, float damage, float duration) {
    _caster = &caster;
    _damage = damage;
    _animator->SetEnabled(true);
    _sprite->SetAlpha(1);
    // Zeroed while the old parent still holds it, so that the chase starts from there.
    Self().SetLocalPosition({});
    Self().SetParent(&Battle().Self());
    Self().SetLocalScale(glm::abs(Self().LocalScale()));
    StartRoutine(MoveCoroutine(duration));
}

void Claw::OnTriggerEnter(Collider& other) {
    if (!IsHero(other)) return;
    TweenAlpha(*_sprite, 0, 0.25f);
    HurtHero(*_caster, {.damage = _damage, .knockBack = _rigidbody->Velocity() * 3.f, .delay = kContactLockout});
    _collider->SetEnabled(false);
}

Routine Claw::MoveCoroutine(float duration) {
    // Shares of the hero's own speed.
    constexpr float kFirstPace = 0.55f, kLastPace = 0.75f;
    _collider->SetEnabled(true);
    for (float left = duration; left > 0;) {
        co_await PhysicsStep();
        // The death of the caster cuts the chase short, but the fade and `ended` still follow.
        if (_caster->caster->Health <= 0) break;
        left -= Time::kPhysicsStep;
        const Player& hero = *_caster->target;
        const Vec2 dir = Normalized(hero.Position() - Position());
        // With a `duration` of 4 and 1 second left, the share is 0.75 and the pace 0.55 + 0.2 *
        // 0.75 = 0.7.
        const float pace = Lerp(kFirstPace, kLastPace, Clamp01(1 - left / duration));
        _rigidbody->SetVelocity(dir * (hero.FinalMoveSpeed() * pace));
        Self().SetRotation(Heading(dir) - 90);
    }

    _collider->SetEnabled(false);
    // It drifts on at its last velocity while it fades, with its collider off.
    co_await TweenAlpha(*_sprite, 0, 0.75f);
    _rigidbody->SetVelocity({});
    co_await Seconds(0.25f);
    _animator->SetEnabled(false);
    ended.Invoke();
}

}  // namespace ww::enemy_skills
