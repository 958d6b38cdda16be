// The twelve passives. All but `Regeneration` move one stat by the sheet's step for each level above the first.
#include "skills/base/hero_stats.h"
#include "skills/base/skill_base.h"

namespace ww::skills {
namespace {

template <SkillID id, StatChange change>
class StatPassive : public SkillBase {
public:
    StatPassive() : SkillBase({.id = id, .useTimer = false}) {}

    void StartSkill(Player& targetPlayer, int startLevel) override {
        SkillBase::StartSkill(targetPlayer, startLevel);
        _totalValue = 0;
        // A start at level 3 has to make up for two upgrades at once; one at level 1 adds 0.
        Gain(startLevel - 1);
    }

    void UpgradeSkill() override {
        SkillBase::UpgradeSkill();
        Gain(1);
    }

    void DestroySkill() override {
        if (player) change(*player, -std::exchange(_totalValue, 0));
        SkillBase::DestroySkill();
    }

private:
    // With a step of 0.1, one gained at a `passiveMultiply` of 1 and one at 1.5 add 0.1 + 0.15 =
    // 0.25. Working the sum out again at the end would give 0.3 and take back too much, which is
    // why `DestroySkill` uses the total.
    void Gain(int steps) {
        const float amount = Row()[0] * player->passiveMultiply * static_cast<float>(steps);
        _totalValue += amount;
        change(*player, amount);
    }

    /// Exactly what has been added, whatever `passiveMultiply` was at each step.
    float _totalValue = 0;
};

// Current health grows in proportion to itself: 80 with an amount of 0.1 becomes 88. When the
// passive is removed the amount is negative, and only the multiplier goes down; the health already
// held is not touched here.
void RaiseHealth(Player& hero, float amount) {
    hero.healthMultiply += amount;
    if (amount > 0) hero.Health += hero.Health * amount;
}

using Magnet = StatPassive<SkillID::IP_Magnet, RaiseItemRange>;
using Defense = StatPassive<SkillID::IP_Defense, RaiseDefense>;
using Damage = StatPassive<SkillID::IP_Damage, Raise<&Player::damageGlobalMultiply>>;
using Cooldown = StatPassive<SkillID::IP_Cooldown, Lower<&Player::cooldownMultiply>>;
using Exp = StatPassive<SkillID::IP_Exp, Raise<&Player::expMultiply>>;
using Health = StatPassive<SkillID::IP_Health, RaiseHealth>;
using Range = StatPassive<SkillID::IP_Range, Raise<&Player::rangeMultiply>>;
using Speed = StatPassive<SkillID::IP_Speed, Raise<&Player::moveSpeedMultiply>>;
using Shotspeed = StatPassive<SkillID::IP_Shotspeed, Raise<&Player::shotSpeedMultiply>>;
using Duration = StatPassive<SkillID::IP_Duration, Raise<&Player::durationMultiply>>;
using Gold = StatPassive<SkillID::IP_Gold, Raise<&Player::goldMultiply>>;

struct Regeneration : SkillBase {
    Regeneration() : SkillBase({.id = SkillID::IP_Regeneration, .ignoreFinalCooldown = true}) { skillCooldown = 5; }

    // Level 1 restores nothing. At level 3, with a share of 0.02 and a full health of 500, it
    // restores 20. The work ends within the call, so `isRunning` is cleared here.
    void SkillFunction() override {
        player->Restore(player->FinalHealth() * Row()[0] * static_cast<float>(level - 1));
        isRunning = false;
    }
};

}  // namespace

WW_COMPONENT(Magnet);
WW_COMPONENT(Defense);
WW_COMPONENT(Damage);
WW_COMPONENT(Cooldown);
WW_COMPONENT(Regeneration);
WW_COMPONENT(Exp);
WW_COMPONENT(Health);
WW_COMPONENT(Range);
WW_COMPONENT(Speed);
WW_COMPONENT(Shotspeed);
WW_COMPONENT(Duration);
WW_COMPONENT(Gold);

}  // namespace ww::skills
