/*
 * Helps bullets through a pause, steers them, turns them on contact and describes their hits. Only
 * `PauseBrake` keeps state between calls, so each flying body needs its own.
 */
#include "enemy_skills/shared/flight.h"

#include "battle/flow/game_management.h"
#include "enemy_skills/base/enemy_skill_base.h"

namespace ww::enemy_skills {

bool PauseBrake::Holds(Rigidbody& body) {
    const bool paused = Battle().IsPause();
    // The sleeping body marks that the velocity is already stored; later paused frames must not
    // overwrite it.
    if (paused && !body.IsSleeping()) {
        _velocity = body.Velocity();
        body.Sleep();
    } else if (!paused && body.IsSleeping()) {
        body.WakeUp();
        body.SetVelocity(_velocity);
    }
    return paused;
}

void HomeOn(Rigidbody& body, Vec2 goal) {
    constexpr float kPull = 20, kTopSpeed = 10;
    body.gravityScale = 0.1f;
    body.AddForce(Normalized(goal - body.Position()) * kPull);
    // Only the length is cut: a velocity of (12, 16) becomes (6, 8).
    if (Length(body.Velocity()) > kTopSpeed) body.SetVelocity(Normalized(body.Velocity()) * kTopSpeed);
}

Vec2 Glanced(Vec2 direction, Vec2 offset) {
    constexpr float kLeastOffset = 0.2f;
    // An offset of (0.5, 0.1) turns a direction of (0.6, 0.8) into (0.6, -0.8). With both parts
    // above the limit it flies straight back.
    if (offset.x > kLeastOffset) direction.y = -direction.y;
    if (offset.y > kLeastOffset) direction.x = -direction.x;
    return direction;
}

DamageInfo BulletHit(const EnemySkillBase& skill, float damage, float lockout) {
    return {.damage = damage,
            .damager = skill.caster,
            .delay = lockout,
            .cause = skill.caster->GetEnemyType() < EnemyType::Boss ? DamageCause::Bullet : DamageCause::Hit};
}

}  // namespace ww::enemy_skills
