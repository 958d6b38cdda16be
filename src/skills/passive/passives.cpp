// The twelve passives. All but `Regeneration` move one stat by the sheet's step for each level above the first.
#include "battle/flow/game_management.h"
#include "skills/base/skill_base.h"

namespace ww::skills {
namespace {

class StatPassive : public SkillBase {
public:
    explicit StatPassive(SkillID id) : SkillBase({.id = id, .useTimer = false}) {}

    void StartSkill(Player& targetPlayer, int startLevel) override {
        SkillBase::StartSkill(targetPlayer, startLevel);
        _totalValue = 0;
        Gain(startLevel - 1);
    }

    void UpgradeSkill() override {
        SkillBase::UpgradeSkill();
        Gain(1);
    }

    void DestroySkill() override {
        if (player) Change(-std::exchange(_totalValue, 0));
        SkillBase::DestroySkill();
    }

private:
    virtual void Change(float amount) = 0;

    void Gain(int steps) {
        const float amount = Row()[0] * player->passiveMultiply * static_cast<float>(steps);
        _totalValue += amount;
        Change(amount);
    }

    /// Exactly what has been added, whatever `passiveMultiply` was at each step.
    float _totalValue = 0;
};

template <SkillID id, auto multiplier, int sign = 1>
struct MultiplierPassive : StatPassive {
    MultiplierPassive() : StatPassive(id) {}
    void Change(float amount) override { *player.*multiplier += sign * amount; }
};

using Damage = MultiplierPassive<SkillID::IP_Damage, &Player::damageGlobalMultiply>;
using Cooldown = MultiplierPassive<SkillID::IP_Cooldown, &Player::cooldownMultiply, -1>;
using Exp = MultiplierPassive<SkillID::IP_Exp, &Player::expMultiply>;
using Range = MultiplierPassive<SkillID::IP_Range, &Player::rangeMultiply>;
using Speed = MultiplierPassive<SkillID::IP_Speed, &Player::moveSpeedMultiply>;
using Shotspeed = MultiplierPassive<SkillID::IP_Shotspeed, &Player::shotSpeedMultiply>;
using Duration = MultiplierPassive<SkillID::IP_Duration, &Player::durationMultiply>;
using Gold = MultiplierPassive<SkillID::IP_Gold, &Player::goldMultiply>;

struct Magnet : StatPassive {
    Magnet() : StatPassive(SkillID::IP_Magnet) {}
    void Change(float amount) override { Battle().SetItemRange(Battle().ItemRange() + amount); }
};

struct Defense : StatPassive {
    Defense() : StatPassive(SkillID::IP_Defense) {}
    void Change(float amount) override { player->SetDefense(player->Defense() + amount); }
};

struct Health : StatPassive {
    Health() : StatPassive(SkillID::IP_Health) {}

    void Change(float amount) override {
        player->healthMultiply += amount;
        if (amount > 0) player->Health += player->Health * amount;
    }
};

struct Regeneration : SkillBase {
    Regeneration() : SkillBase({.id = SkillID::IP_Regeneration, .ignoreFinalCooldown = true}) { skillCooldown = 5; }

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
