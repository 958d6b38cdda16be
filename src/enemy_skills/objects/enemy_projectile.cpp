/*
 * Dresses a pooled bullet according to its `Shot`, hands its flight to `Projectile`, and deals the
 * damage when it touches an entity. Hits and a spike's bounces off the arena's edge draw on the
 * same `_bounceCount`.
 */
#include "enemy_skills/objects/enemy_projectile.h"

#include "battle/flow/game_management.h"
#include "enemy_skills/shared/flight.h"

namespace ww::enemy_skills {
namespace {

// What a bullet type changes: the animator state, the scale and, for some, the angle of the
// picture.
struct Look {
    std::string_view state;
    float scale;
    std::optional<float> angleOffset;
};

Look LookOf(const Shot& shot) {
    // The share that is kept of the diagonal of a cube of the shot's size.
    constexpr float kResizeMultiply = 0.35f;
    // The factor comes to about 0.606, so a size of 2 gives 1.21, and a big bullet with
    // `ignoreRemove` 0.48.
    const float resized = shot.size * std::numbers::sqrt3_v<float> * kResizeMultiply;
    switch (shot.type) {
        case BulletType::Small:
            return {"smallBullet", resized, {}};
        case BulletType::Spike:
            return {"spikeBullet", resized * 0.75f, {}};
        case BulletType::Big:
            return {"bigBullet", resized * (shot.ignoreRemove ? 0.4f : 1), {}};
        case BulletType::Skull:
            return {"skullBullet", shot.size, 90};
        case BulletType::Rock:
            return {"rockBullet", shot.size, {}};
        case BulletType::Aura:
            return {"auraBullet", shot.size, -90};
    }
    return {{}, shot.size, {}};
}

}  // namespace

WW_COMPONENT(EnemyProjectile);

void EnemyProjectile::Describe(Schema& schema) {
    Projectile::Describe(schema);
    schema.Field("animator", _animator);
}

void EnemyProjectile::Init(ObjectPool& objPool, EnemySkillBase& caster, Vec2 dir, const Shot& shot) {
    _myObjPool = &objPool;
    _damage = shot.damage;
    _bounceCount = shot.bounce;

    const Look look = LookOf(shot);
    _animator->Play(look.state);
    Self().SetLocalScale(Vec2(look.scale));
    // A type without an offset of its own keeps the one that the object has.
    angleOffset = look.angleOffset.value_or(angleOffset);
    // Ten degrees a second for each unit of speed. The routine reads `_bounceCount`, which is set
    // above.
    if (shot.type == BulletType::Spike) StartRoutine(BulletSpin(shot.speed * 10));
    Projectile::Init(caster, dir, shot.speed, shot.traceTime, shot.ignoreRemove, shot.remain);
}

void EnemyProjectile::RemoveBullet(float time) {
    TweenAlpha(*_sprite, 0, time).OnComplete(this, [this] { ReturnBullet(); });
}

void EnemyProjectile::OnTriggerEnter(Collider& other) {
    // Only solid colliders turn it; it passes through triggers on its course.
    if (_bounceCount > 0 && !other.IsTrigger()) Dir = Glanced(Dir, Position() - other.Position());
    const auto entity = other.Get<EntityBase>();
    if (!entity) return;
    entity->Damaged(BulletHit(*Caster, _damage, 0.25f));
    // Counts of 0 and 1 both end the bullet at its first hit, while 2 lets it live until the
    // second.
    if (--_bounceCount <= 0) ReturnBullet();
}

Routine EnemyProjectile::BulletSpin(float degreesPerSecond) {
    while (true) {
        co_await PhysicsStep();
        angleOffset -= degreesPerSecond * Time::kPhysicsStep;
        // With no bounces left the edge is not checked, and the spike flies on.
        const auto inside = _bounceCount > 0 ? InGameUtil::NeedClampedPos(Position()) : std::nullopt;
        if (!inside) continue;
        --_bounceCount;
        // Only the axis that left the arena is turned: past the right edge x flips and y stays,
        // and past a corner both flip.
        for (const int axis : {0, 1})
            if ((*inside)[axis] != Position()[axis]) Dir[axis] = -Dir[axis];
    }
}

}  // namespace ww::enemy_skills
