#pragma once

#include "enemy_skills/base/enemy_skill_base.h"

namespace ww::enemy_skills {

/// Something that a skill shoots. It homes on the hero for the first part of its life and then flies straight. By
/// itself it is harmless, and ends at whatever it touches.
class Projectile : public PoolObject {
public:
    /// The `TraceTime` of one that never homes.
    static constexpr float kStraight = 100;

    void Describe(Schema& schema) override;

    /// With a `remain` of 0 or less it never expires.
    void Init(EnemySkillBase& caster, Vec2 dir, float speed, float traceTime, bool ignoreRemove, float remain);
    /// Fades out, still able to hit, and goes back to its pool.
    void ReturnBullet();
    bool IsBoss() const { return Caster->caster->IsBoss(); }

    Ref<EnemySkillBase> Caster;
    Vec2 Dir{};
    /// In straight flight.
    float Speed = 0;
    /// The percentage of its life, counted from the end, in which it flies straight.
    float TraceTime = kStraight;
    float remainTime = 0;
    /// The hero's weapons cannot swat it.
    bool IgnoreRemove = false;
    /// Added to the picture's heading. It carries over from one use to the next.
    float angleOffset = 0;

protected:
    void OnTriggerEnter(Collider&) override { ReturnBullet(); }
    virtual void ReturnToPool() { Caster->ReturnObject(Self()); }

    Ref<SpriteRenderer> _sprite;

private:
    Routine MoveCoroutine();

    Ref<Rigidbody> _rigidbody;
};

}  // namespace ww::enemy_skills
