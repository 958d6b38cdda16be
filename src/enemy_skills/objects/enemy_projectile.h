#pragma once

#include "enemy_skills/objects/projectile.h"

namespace ww::enemy_skills {

/// A bullet's look. The first three also shrink it, and a spike spins and bounces off the arena's edge.
enum class BulletType { Small, Spike, Big, Skull, Rock, Aura };

/// All about a bullet but where it is going. The defaults are those of a boss's plain shot.
struct Shot {
    float damage = 0;
    float speed = 0;
    /// Its scale, before its type has a say.
    float size = 1;
    /// Each hit uses one up, and there is always one hit.
    int bounce = 0;
    float traceTime = Projectile::kStraight;
    bool ignoreRemove = true;
    BulletType type = BulletType::Small;
    /// Its life, in seconds.
    float remain = 1.5f;
};

/// A bullet that hurts. Skills fire it with a `Gun`.
class EnemyProjectile : public Projectile {
public:
    void Describe(Schema& schema) override;

    void Init(ObjectPool& objPool, EnemySkillBase& caster, Vec2 dir, const Shot& shot);
    /// Fades over `time`, and then returns.
    void RemoveBullet(float time);

private:
    void OnTriggerEnter(Collider& other) override;
    void ReturnToPool() override { _myObjPool->ReturnObject(Self()); }

    Routine BulletSpin(float degreesPerSecond);

    Ref<Animator> _animator;
    Ref<ObjectPool> _myObjPool;
    float _damage = 0;
    int _bounceCount = 0;
};

}  // namespace ww::enemy_skills
