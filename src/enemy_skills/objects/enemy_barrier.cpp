/*
 * Arms a patch of ground, hurts the hero while he touches it, and fades it out before it returns
 * to its pool.
 */
#include "enemy_skills/objects/enemy_barrier.h"

#include "battle/flow/game_management.h"

namespace ww::enemy_skills {

WW_COMPONENT(EnemyBarrier);

void EnemyBarrier::Describe(Schema& schema) {
    Hazard::Describe(schema);
    schema.Field("sprite", _sprite);
}

void EnemyBarrier::Init(EnemySkillBase& caster, float size, float damage, float duration) {
    Arm(caster, damage);
    SetSize(size);
    _sprite->SetAlpha(1);
    StartRoutine(RemainCoroutine(duration));
}

void EnemyBarrier::OnTriggerStay(Collider& other) {
    if (IsHero(other)) Hurt({.delay = kContactLockout});
}

Routine EnemyBarrier::RemainCoroutine(float duration) {
    constexpr float kTick = 0.1f;
    while (duration > 0) {
        co_await Seconds(kTick);
        // A tick that ends during a pause does not count. Life is spent in whole ticks, so 0.25
        // seconds take three of them.
        if (!Battle().IsPause()) duration -= kTick;
    }
    co_await TweenAlpha(*_sprite, 0, 0.5f);
    ReturnObject();
}

}  // namespace ww::enemy_skills
