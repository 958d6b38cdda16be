/*
 * Flies a bullet straight for 0.75 seconds, then homes on the hero until it is 3 seconds old and
 * fades. Hits on entities use up `_bounceCount` and can return it earlier. Either way it goes back
 * to the skill that fired it.
 */
#include "enemy_skills/objects/enemy_trace_projectile.h"

#include "enemy_skills/shared/flight.h"
#include "engine/motion/tween.h"

namespace ww::enemy_skills {

WW_COMPONENT(EnemyTraceProjectile);

void EnemyTraceProjectile::Describe(Schema& schema) {
    schema.Field("sprite", _sprite);
    schema.Field("rigidbody", _rigidbody);
}

void EnemyTraceProjectile::Init(EnemySkillBase& caster, Vec2 dir, float damage, float speed, int bounce,
                                bool ignoreRemove) {
    _caster = &caster;
    _dir = dir;
    _damage = damage;
    _speed = speed;
    _bounceCount = bounce;
    IgnoreRemove = ignoreRemove;
    _sprite->SetAlpha(0);
    TweenAlpha(*_sprite, 1, 0.1f);
    StartRoutine(MoveCoroutine());
}

void EnemyTraceProjectile::RemoveBullet(float time) {
    TweenAlpha(*_sprite, 0, time).OnComplete(this, &EnemyTraceProjectile::ReturnBullet);
}

void EnemyTraceProjectile::OnTriggerEnter(Collider& other) {
    // Whatever it touches turns it while bounces are left, but only an entity uses one up.
    if (_bounceCount > 0) _dir = Glanced(_dir, Position() - other.Position());
    const auto entity = other.Get<EntityBase>();
    if (!entity) return;
    entity->Damaged(BulletHit(*_caster, _damage, 0.2f));
    if (--_bounceCount <= 0) ReturnBullet();
}

void EnemyTraceProjectile::OnDisable() {
    // A fade still running would otherwise return the bullet a second time, or reach into its next
    // use.
    KillTweensUnder(Self());
}

Routine EnemyTraceProjectile::MoveCoroutine() {
    constexpr float kLife = 3, kStraightSeconds = 0.75f;
    PauseBrake brake;
    for (float age = 0;; co_await NextFrame()) {
        Rigidbody& body = *_rigidbody;
        // Frames held by the brake do not age the bullet. `continue` still waits for the next
        // frame, since the wait stands in the loop's header.
        if (brake.Holds(body)) continue;
        age += Time::Delta();
        if (age > kLife) break;

        if (age < kStraightSeconds)
            body.SetVelocity(_dir * _speed);
        else
            HomeOn(body, _caster->target->Position());
        Self().SetRotation(std::abs(Heading(_dir)) * (body.Velocity().x < 0 ? 1.f : -1.f));
    }
    // The fade adds half a second, so a bullet that is not used up lasts 3.5 seconds outside of
    // pauses.
    RemoveBullet(0.5f);
}

}  // namespace ww::enemy_skills
