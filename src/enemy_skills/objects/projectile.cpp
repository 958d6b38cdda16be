/*
 * Flies by one routine: physics forces first pull the bullet toward the hero, then its position is
 * moved directly. Expiry and touch both end in `ReturnBullet`.
 */
#include "enemy_skills/objects/projectile.h"

#include "enemy_skills/shared/flight.h"
#include "engine/motion/tween.h"

namespace ww::enemy_skills {

WW_COMPONENT(Projectile);

void Projectile::Describe(Schema& schema) {
    PoolObject::Describe(schema);
    schema.Field("sprite", _sprite);
    schema.Field("rigidbody", _rigidbody);
    schema.Field("angleOffset", angleOffset);
}

void Projectile::Init(EnemySkillBase& caster, Vec2 dir, float speed, float traceTime, bool ignoreRemove, float remain) {
    Caster = &caster;
    Dir = dir;
    Speed = speed;
    TraceTime = traceTime;
    IgnoreRemove = ignoreRemove;
    remainTime = remain;
    _sprite->SetAlpha(0);
    TweenAlpha(*_sprite, 1, 0.2f);
    StartRoutine(MoveCoroutine());
}

void Projectile::ReturnBullet() {
    TweenAlpha(*_sprite, 0, 0.1f).OnComplete(this, &Projectile::ReturnToPool);
}

Routine Projectile::MoveCoroutine() {
    // With a life of 4 and a `TraceTime` of 25 this is 1: it homes for about 3 seconds and flies
    // straight for the last one.
    const float finalTrace = remainTime * (TraceTime / 100);
    PauseBrake brake;
    for (float life = remainTime;; co_await NextFrame()) {
        Rigidbody& body = *_rigidbody;
        // The loop header still waits a frame after `continue`, so a pause costs no life.
        if (brake.Holds(body)) continue;
        // Tested before `life` drops, so the first straight frame takes over the last homing
        // direction.
        if (life >= finalTrace && body.Velocity() != Vec2{}) Dir = Normalized(body.Velocity());
        life -= Time::Delta();
        if (life < 0 && remainTime > 0) break;

        if (life > finalTrace) {
            HomeOn(body, Caster->target->Position());
            Dir = Normalized(body.Velocity());
        } else {
            SetPosition(Position() + Dir * (Speed * Time::Delta()));
            // Straight flight sets the position itself, so velocity left from homing would be
            // added on top.
            body.SetVelocity({});
        }
        Self().SetRotation(Heading(Dir) + angleOffset);
    }
    ReturnBullet();
}

}  // namespace ww::enemy_skills
