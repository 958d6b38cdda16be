/*
 * Routes hits to the hero: a hazard keeps its skill and damage from `Arm`, and `Hurt` passes them
 * to `HurtHero`, which names the skill's caster as the damager.
 */
#include "enemy_skills/shared/hazard.h"

namespace ww::enemy_skills {

void HurtHero(const EnemySkillBase& skill, DamageInfo hit) {
    if (!skill.caster) return;
    hit.damager = skill.caster;
    skill.target->Damaged(std::move(hit));
}

void RamHero(const EnemySkillBase& skill, Vec2 knockBack, float knockBackPower) {
    // Needed although `HurtHero` checks too, because the caster's damage is read before that call.
    if (!skill.caster) return;
    HurtHero(skill, {.damage = skill.caster->Damage * 10,
                     .knockBack = knockBack,
                     .delay = kContactLockout,
                     .knockBackPower = knockBackPower});
}

void Hazard::Describe(Schema& schema) {
    PoolObject::Describe(schema);
    schema.Handler("ReturnObject", this, &Hazard::ReturnObject);
}

void Hazard::Arm(EnemySkillBase& caster, float damage) {
    _caster = &caster;
    _damage = damage;
}

void Hazard::Hurt(DamageInfo hit) const {
    // Replaces whatever damage `hit` came with; callers choose only the manner.
    hit.damage = _damage;
    if (_caster) HurtHero(*_caster, std::move(hit));
}

}  // namespace ww::enemy_skills
