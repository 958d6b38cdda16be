/*
 * Carries a pooled skill object through one use. Arm loads the skill, damage and course, Fly moves
 * it, contacts or subclasses call Hit, and ReturnObject hands it back. Arm must come first,
 * because Hit and ReturnObject both go through the skill it stores.
 */
#include "skills/base/player_skill_object.h"

#include "battle/flow/game_management.h"

namespace ww {

void PlayerSkillObject::Describe(Schema& schema) {
    schema.Optional("sprite", _sprite);
    schema.Optional("animator", _anim);
    schema.Field("colType", colType);
    schema.Field("useKnockback", useKnockback);
    schema.Field("delay", _delay);
    schema.Handler("ReturnObject", this, &PlayerSkillObject::ReturnObject);
}

void PlayerSkillObject::Arm(SkillBase& skill, float damage, Vec2 direction, float speed) {
    _skill = &skill;
    _damage = damage;
    _dir = direction;
    _speed = speed;
    if (_sprite) _sprite->SetAlpha(1);
}

void PlayerSkillObject::OnDisable() {
    KillTweensUnder(Self());
}

void PlayerSkillObject::OnTriggerEnter(Collider& other) {
    if (const auto body = colType == ColType::Enter ? other.Get<EntityBase>() : nullptr) Hit(*body);
}

void PlayerSkillObject::OnCollisionEnter(Collider& other) {
    // Solid contacts use the default lockout of DamageInfo; trigger contacts use the object's own
    // `_delay`.
    if (const auto body = colType == ColType::Enter ? other.Get<EntityBase>() : nullptr) Hit(*body, DamageInfo().delay);
}

float PlayerSkillObject::Hit(EntityBase& target) {
    return Hit(target, _delay);
}

float PlayerSkillObject::Hit(EntityBase& target, float lockout) {
    return _skill->Strike(target, {.damage = _damage, .knockBack = useKnockback ? _vel : Vec2{}, .delay = lockout});
}

void PlayerSkillObject::LeaveHero() {
    Self().SetParent(&Battle().Self());
}

Routine PlayerSkillObject::Fly(float seconds) {
    while (seconds >= 0) {
        // Paused frames neither move the object nor use up its time.
        if (!Battle().IsPause()) {
            SetPosition(Position() + _dir * (_speed * Time::Delta()));
            seconds -= Time::Delta();
        }
        co_await NextFrame();
    }
}

void PlayerSkillObject::FadeAndReturn(float seconds, Ease ease) {
    // Needs a sprite, although Describe leaves it optional. The object returns to the pool only
    // when the fade completes.
    TweenAlpha(*_sprite, 0, seconds).SetEase(ease).OnComplete(this, &PlayerSkillObject::ReturnObject);
}

}  // namespace ww
