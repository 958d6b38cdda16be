/*
 * Hits the hero as he enters its trigger, and passes the landing, which arrives through the
 * `OnExplode` handler, on to the subscribers of `exploded`.
 */
#include "enemy_skills/objects/yeti_rock.h"

#include "battle/util/battle_sound.h"

namespace ww::enemy_skills {

WW_COMPONENT(YetiRock);

void YetiRock::Describe(Schema& schema) {
    Hazard::Describe(schema);
    schema.Field("barrier", _barrier);
    schema.Handler("OnExplode", this, &YetiRock::OnExplode);
}

void YetiRock::Init(EnemySkillBase& skill, float damage, float size) {
    Arm(skill, damage);
    Self().SetLocalScale(Vec2(size * 0.75f));
    _barrier->MiniInit(skill, damage * 0.1f);
    // Drops the listeners of the previous fall, so a skill has to subscribe after calling `Init`.
    exploded.Clear();
}

void YetiRock::OnTriggerEnter(Collider& other) {
    if (IsHero(other)) Hurt();
}

void YetiRock::OnExplode() {
    PlayEffectAt("Skill/Meteor", Position(), 0.6f, 0.8f);
    exploded.Invoke(Position());
}

}  // namespace ww::enemy_skills
