#include "enemy_skills/base/enemy_skill_base.h"

namespace ww::enemy_skills {
namespace {

/// A last stand: the caster lives on at 1 health, proof against hits, until the first use ends it.
class GodMode : public EnemySkillBase {
    void StartSkill(Enemy& casterEnemy, Player& targetPlayer) override {
        casterEnemy.isGodMode = true;
        casterEnemy.Health = 1;
        EnemySkillBase::StartSkill(casterEnemy, targetPlayer);
    }

    void SkillFunction() override {
        caster->isGodMode = false;
        caster->Damaged({.damage = 100, .damager = caster, .delay = 0.1f, .cause = DamageCause::Additional});
    }
};

}  // namespace

WW_COMPONENT(GodMode);

}  // namespace ww::enemy_skills
