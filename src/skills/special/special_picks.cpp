#include "battle/flow/game_management.h"
#include "data/config/remote_config.h"
#include "skills/base/skill_base.h"

namespace ww::skills {
namespace {

/// A card that is offered when nothing else is left. It acts at once and stays at level 0, so it can come again.
class InstantPick : public SkillBase {
public:
    explicit InstantPick(SkillID id) : SkillBase({.id = id, .useTimer = false}) {}

    void StartSkill(Player& targetPlayer, int) override {
        SkillBase::StartSkill(targetPlayer, 0);
        SkillFunction();
    }
    void UpgradeSkill() override { SkillFunction(); }
};

struct Heal : InstantPick {
    Heal() : InstantPick(SkillID::OD_Heal) {}

    void SkillFunction() override {
        player->Damaged({.damage = -player->FinalHealth() * Row()[0],
                         .damager = player,
                         .delay = 0.1f,
                         .cause = DamageCause::Heal});
    }
};

struct GoldBonus : InstantPick {
    GoldBonus() : InstantPick(SkillID::OD_Gold) {}
    void SkillFunction() override { Battle().AddGold(FloorToInt(Row()[0] * player->goldMultiply)); }
};

/// The timed heal of the infinity ability `RestoreHp`, whose level it has.
struct SpecialRegeneration : SkillBase {
    SpecialRegeneration() : SkillBase({.id = SkillID::OD_Regeneration, .ignoreFinalCooldown = true}) {}

    void SkillFunction() override {
        const float rise =
            RemoteConfig::Get().InfinityAbilityLvRiseArr.at(static_cast<size_t>(InfinityAbilityType::RestoreHp));
        player->Restore(player->FinalHealth() * rise * static_cast<float>(level) * 0.01f);
        isRunning = false;
    }
};

}  // namespace

WW_COMPONENT(Heal);
WW_COMPONENT(GoldBonus);
WW_COMPONENT(SpecialRegeneration);

}  // namespace ww::skills
