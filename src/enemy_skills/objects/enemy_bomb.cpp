/*
 * Collects whoever touches the bomb while its fuse burns, then swells, shows a blast, damages
 * everyone collected and shrinks away to its pool. The warning mark runs for the same time as the
 * fuse.
 */
#include "enemy_skills/objects/enemy_bomb.h"

#include "enemy_skills/objects/blast.h"
#include "engine/motion/tween.h"

namespace ww::enemy_skills {

WW_COMPONENT(EnemyBomb);

void EnemyBomb::Describe(Schema& schema) {
    Hazard::Describe(schema);
    schema.Field("collider", _circleCollider);
    schema.Field("warning", _warning);
    schema.Field("blast", _blast);
}

void EnemyBomb::Init(EnemySkillBase& caster, float size, float damage, float explodeTime) {
    Arm(caster, damage);
    SetSize(size);
    // The object is pooled, so victims of its last use would otherwise be hit again.
    _targetEnemy.clear();
    // Only ever raised, also from one use to the next.
    _circleCollider->SetRadius(std::max(_circleCollider->Radius(), size * 1.5f));
    // The mark shows how far it reaches once it has swollen.
    _warning->Self().SetLocalScale(Vec2(_circleCollider->Radius() * 1.5f));
    _warning->Init(explodeTime);
    StartRoutine(AutoExplosion(size, explodeTime));
}

void EnemyBomb::OnTriggerEnter(Collider& other) {
    const auto entity = other.Get<EntityBase>();
    // An entity that leaves and comes back is still listed once, and so takes one hit.
    if (entity && std::ranges::find(_targetEnemy, entity) == _targetEnemy.end()) _targetEnemy.push_back(entity);
}

Routine EnemyBomb::AutoExplosion(float size, float explodeTime) {
    co_await Seconds(explodeTime);
    // The list stays open during the swell, so whoever the growing collider meets is hit as well.
    co_await TweenScale(Self(), size * 3, 0.1f);
    // The collider's radius times the swollen scale: size 1 gives a radius of at least 1.5, and so
    // a blast of at least 4.5.
    Blast::Show(_blast, Position(), _circleCollider->Radius() * size * 3);
    for (const auto& entity : _targetEnemy)
        entity->Damaged(
            {.damage = _damage, .damager = _caster->caster, .knockBack = Normalized(entity->Position() - Position())});
    co_await TweenScale(Self(), 0, 0.1f);
    ReturnObject();
}

}  // namespace ww::enemy_skills
