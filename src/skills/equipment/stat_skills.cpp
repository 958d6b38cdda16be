// The equipment skills that change the hero himself: sixteen that move a stat, and four that set a flag or a level.
#include "battle/upgrade/upgrade_manager.h"
#include "engine/core/random.h"
#include "skills/base/hero_stats.h"
#include "skills/equipment/equipment_skill_base.h"

namespace ww::skills {
namespace {

using enum SkillID;

/// Each firing adds its argument, as a percentage.
template <SkillID id, StatChange change>
class StatSkill : public EquipmentSkillBase {
public:
    StatSkill() : EquipmentSkillBase(id) {}

    // Takes negative arguments too, which is how `TakeBack` works. Firings of 10 and 5 bring the
    // total to 0.15; taking back the 10 leaves 0.05, and that is what `DestroySkill` still has to
    // remove.
    void SkillFunctionWithVariable(int variable) override {
        _totalValue += Percent(variable);
        change(*player, Percent(variable));
        // Here `level` keeps the argument of the latest call and does not count firings; the sum
        // lives in `_totalValue`.
        level = variable;
    }

    void TakeBack(int variable) override { SkillFunctionWithVariable(-variable); }

    void DestroySkill() override {
        // The total is set to 0 in the same step, so a second call takes nothing more from the
        // stat. Without a hero nothing has been added, and there is nothing to undo.
        if (player) change(*player, -std::exchange(_totalValue, 0));
        EquipmentSkillBase::DestroySkill();
    }

private:
    float _totalValue = 0;
};

using CriticalRate = StatSkill<EQ_CriticalRate, Raise<&Player::criticalRate>>;
using CriticalDamage = StatSkill<EQ_CriticalDamage, Raise<&Player::criticalDamageMultiply>>;
using MainSkillDamage = StatSkill<EQ_MainSkillDamage, Raise<&Player::targetSkillDamageMultiply>>;
using GlobalDamage = StatSkill<EQ_GlobalDamage, Raise<&Player::damageGlobalMultiply>>;
using DefaultDamage = StatSkill<EQ_DefaultDamage, Raise<&Player::damageDefaultMultiply>>;
using SpecialDamage = StatSkill<EQ_SpecialDamage, Raise<&Player::damageSpecialMultiply>>;
using EquipmentHealth = StatSkill<EQ_Health, Raise<&Player::healthMultiply>>;
using RegenerationRate = StatSkill<EQ_RegenerationRate, Raise<&Player::regenerationMultiply>>;
using EquipmentDefense = StatSkill<EQ_Defense, RaiseDefense>;
using MoveSpeed = StatSkill<EQ_MoveSpeed, Raise<&Player::moveSpeedMultiply>>;
using SkillRange = StatSkill<EQ_SkillRange, Raise<&Player::rangeMultiply>>;
using SkillCooldown = StatSkill<EQ_SkillCooldown, Lower<&Player::cooldownMultiply>>;
using ItemRange = StatSkill<EQ_ItemRange, RaiseItemRange>;
using EquipmentGold = StatSkill<EQ_Gold, Raise<&Player::goldMultiply>>;
using EquipmentExp = StatSkill<EQ_Exp, Raise<&Player::expMultiply>>;
using ActiveRerollRate = StatSkill<EQ_ActiveRerollRate, Raise<&Player::activeRerollRate>>;

// The flag is a bool on the hero and not a count, so one `DestroySkill` clears it however often it
// was set.
struct CriticalOverdrive : EquipmentSkillBase {
    CriticalOverdrive() : EquipmentSkillBase(EQ_CriticalOverdrive) {}

    void StartSkill(Player& targetPlayer, int startLevel) override {
        EquipmentSkillBase::StartSkill(targetPlayer, startLevel);
        player->criticalOverdrive = true;
    }

    void DestroySkill() override {
        if (player) player->criticalOverdrive = false;
        EquipmentSkillBase::DestroySkill();
    }
};

/// Gives the main weapon its legendary form: the one in the hero's hand, or else the first that he takes up.
struct MainSkillOverdrive : EquipmentSkillBase {
    MainSkillOverdrive() : EquipmentSkillBase(EQ_MainSkillOverdrive) {}

    void StartSkill(Player& targetPlayer, int startLevel) override {
        EquipmentSkillBase::StartSkill(targetPlayer, startLevel);
        if (player->targetSkill) return Awaken(*player->targetSkill);
        player->OnTargetSkill.Subscribe(this, &MainSkillOverdrive::Awaken);
    }

    // The subscription goes first: a skill destroyed before any weapon came would otherwise still
    // be called by the event. Then the weapon now in hand loses its legendary form.
    void DestroySkill() override {
        if (player) {
            player->OnTargetSkill.UnsubscribeAll(this);
            if (player->targetSkill) player->targetSkill->specialAttack = false;
        }
        EquipmentSkillBase::DestroySkill();
    }

    // Dropping the subscription keeps weapons that are taken up later from being marked as well.
    void Awaken(SkillBase& weapon) {
        weapon.specialAttack = true;
        player->OnTargetSkill.UnsubscribeAll(this);
    }
};

/// Gives the skill whose id is the argument, or a level of it.
struct SkillLevelUp : EquipmentSkillBase {
    SkillLevelUp() : EquipmentSkillBase(EQ_SkillLevelUp) {}

    void SkillFunctionWithVariable(int variable) override {
        const SkillID id{variable};
        // An id that the upgrade manager does not have is dropped silently, so such an argument in
        // a line gives nothing.
        if (Battle().upgradeManager->Has(id)) Battle().SetSkill(id, 1, true);
    }
};

/// Brings one of the sixteen stat skills into play, without firing it.
struct Random : EquipmentSkillBase {
    Random() : EquipmentSkillBase(EQ_Random) {}

    void StartSkill(Player& targetPlayer, int startLevel) override {
        EquipmentSkillBase::StartSkill(targetPlayer, 0);
        // The upper bound is excluded, so the overdrive is never drawn. The draw relies on the
        // sixteen stat ids standing together in the enum, from `EQ_CriticalRate` up to the one
        // before `EQ_CriticalOverdrive`. The `ww::` is needed because `Random` alone would mean
        // this struct.
        const int stat = ww::Random::Range(static_cast<int>(EQ_CriticalRate), static_cast<int>(EQ_CriticalOverdrive));
        Battle().SetSkill(SkillID{stat}, startLevel, true);
    }

    // Each upgrade is a fresh draw, which may hit the same stat again or another. It uses the hero
    // kept from the first start, so it cannot come before one.
    void UpgradeSkill() override { StartSkill(*player, 1); }
};

}  // namespace

WW_COMPONENT(CriticalRate);
WW_COMPONENT(CriticalDamage);
WW_COMPONENT(MainSkillDamage);
WW_COMPONENT(GlobalDamage);
WW_COMPONENT(DefaultDamage);
WW_COMPONENT(SpecialDamage);
WW_COMPONENT(EquipmentHealth);
WW_COMPONENT(RegenerationRate);
WW_COMPONENT(EquipmentDefense);
WW_COMPONENT(MoveSpeed);
WW_COMPONENT(SkillRange);
WW_COMPONENT(SkillCooldown);
WW_COMPONENT(ItemRange);
WW_COMPONENT(EquipmentGold);
WW_COMPONENT(EquipmentExp);
WW_COMPONENT(ActiveRerollRate);
WW_COMPONENT(CriticalOverdrive);
WW_COMPONENT(MainSkillOverdrive);
WW_COMPONENT(SkillLevelUp);
WW_COMPONENT(Random);

}  // namespace ww::skills
