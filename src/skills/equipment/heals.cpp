// The three heals of equipment. Each argument is a percentage of the hero's full health.
#include "engine/core/random.h"
#include "skills/equipment/equipment_skill_base.h"

namespace ww::skills {
namespace {

void HealAtOnce(Player& hero, float share) {
    constexpr int kDamageID = -20;
    hero.Damaged({.damage = -hero.FinalHealth() * share, .damager = &hero, .damageID = kDamageID});
}

struct InstantHeal : FiredByUpgrade {
    InstantHeal() : FiredByUpgrade(SkillID::EQ_InstantHeal) {}

    void SkillFunctionWithVariable(int percent) override { HealAtOnce(*player, Percent(percent)); }
};

struct InstantRandomHeal : FiredByUpgrade {
    InstantRandomHeal() : FiredByUpgrade(SkillID::EQ_InstantRandomHeal) {}

    /// From 1 % up to, but never, `bound`.
    void SkillFunctionWithVariable(int bound) override {
        HealAtOnce(*player, Percent(Random::Range(1, std::max(bound, 2))));
        if (player->Health <= 0) player->Health = 2;
    }
};

/// Heals in ten steps. A second firing adds a stream and winds the timer up again, but all streams count it down.
class EquipmentRegeneration : public EquipmentSkillBase {
public:
    EquipmentRegeneration() : EquipmentSkillBase(SkillID::EQ_Regeneration) {}

    void StartSkill(Player& targetPlayer, int) override { EquipmentSkillBase::StartSkill(targetPlayer, 0); }

    void UpgradeSkill() override {
        StopAllRoutines();
        SkillFunctionWithVariable(level);
    }

    void SkillFunctionWithVariable(int percent) override {
        _timer = kSteps;
        StartRoutine(RegenRoutine(player->FinalHealth() * Percent(percent) / kSteps));
    }

private:
    static constexpr int kSteps = 10;

    Routine RegenRoutine(float step) {
        while (_timer > 0) {
            --_timer;
            co_await Seconds(1);
            player->Restore(step);
        }
    }

    int _timer = 0;
};

}  // namespace

WW_COMPONENT(InstantHeal);
WW_COMPONENT(InstantRandomHeal);
WW_COMPONENT(EquipmentRegeneration);

}  // namespace ww::skills
