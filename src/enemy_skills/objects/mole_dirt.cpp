/*
 * Keeps hitting the hero for as long as he stays in its trigger, with `kContactLockout` passed
 * along each time, until `End` returns it.
 */
#include "enemy_skills/objects/mole_dirt.h"

namespace ww::enemy_skills {

WW_COMPONENT(MoleDirt);

void MoleDirt::Describe(Schema& schema) {
    Hazard::Describe(schema);
    schema.Handler("End", this, &MoleDirt::ReturnObject);
}

void MoleDirt::Init(EnemySkillBase& caster, float size, float damage) {
    Arm(caster, damage);
    SetSize(size);
}

void MoleDirt::OnTriggerStay(Collider& other) {
    if (IsHero(other)) Hurt({.delay = kContactLockout});
}

}  // namespace ww::enemy_skills
