/*
 * Rises into place, waits, and after `Move` leaves its parent and flies in a straight line. `Init`
 * must come first, since it stores the speed and delay that the flight reads. Contact returns the
 * fire at once, while a flight that runs out leaves that to the clip event `End`.
 */
#include "enemy_skills/objects/reaper_fire.h"

#include "battle/flow/game_management.h"
#include "battle/util/battle_sound.h"
#include "battle/util/unpaused.h"
#include "engine/motion/tween.h"

namespace ww::enemy_skills {

WW_COMPONENT(ReaperFire);

void ReaperFire::Describe(Schema& schema) {
    Hazard::Describe(schema);
    schema.Field("animator", _animator);
    schema.Handler("End", this, &ReaperFire::ReturnObject);
}

void ReaperFire::Init(EnemySkillBase& caster, float damage, float speed, float size, float delay) {
    Arm(caster, damage);
    SetSize(size);
    _speed = speed;
    _delay = delay;
    const Vec2 post = Self().LocalPosition();
    // Starts one unit below its post, so that the tween lifts it back to where it was placed.
    Self().SetLocalPosition(post - kUp);
    TweenLocalMoveY(Self(), post.y, 0.15f);
}

void ReaperFire::OnTriggerStay(Collider& other) {
    if (!IsHero(other)) return;
    Hurt({.delay = kContactLockout});
    ReturnObject();
}

Routine ReaperFire::MoveCoroutine() {
    constexpr float kLeadSeconds = 0.25f, kFlightSeconds = 3;
    co_await Seconds(_delay);
    // A rise that is still under way would go on in the new parent's space.
    CompleteTweens(Self());
    // From here on it no longer moves with its former parent, and the aim below is taken from
    // where it stands.
    Self().SetParent(&Battle().Self());

    const Player& hero = *_caster->target;
    // A move speed of 4 puts the aim 1 unit ahead of him. The direction is fixed here and does not
    // follow him later.
    const Vec2 lead = Normalized(hero.vel) * (hero.FinalMoveSpeed() * kLeadSeconds);
    const Vec2 direction = Normalized(hero.Position() + lead - Position());
    Self().SetRotation(Heading(direction) + 180);
    PlayEffectAt("Skill/Spirit", Position(), 0.5f, 0.7f);
    for (float left = kFlightSeconds; (left -= Time::Delta()) >= 0; co_await UnpausedFrame())
        SetPosition(Position() + direction * (_speed * Time::Delta()));
    _animator->Play("Disappear");
}

}  // namespace ww::enemy_skills
