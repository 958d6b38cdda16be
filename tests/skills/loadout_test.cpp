#include "backend/models/equipment_model.h"
#include "backend/models/player_model.h"
#include "driver/pilot.h"
#include "engine/core/random.h"
#include "support/battle_test.h"

namespace ww::skills {
namespace {

/// Whole battles with a random tree and random gear of one rank.
class LoadoutTest : public BattleTest, public testing::WithParamInterface<ItemRank> {
protected:
    void GrowTree() {
        std::map<int, std::vector<AbilityType>> tiers;
        for (const AbilityType node : EnumValues<AbilityType>()) tiers[static_cast<int>(node) / 10].push_back(node);
        for (const auto& [tier, options] : tiers)
            Get<UpgradeModel>().abilityDic.Set(options[_dice.Range(0, static_cast<int>(options.size()))], true);
    }

    void Dress() {
        auto& worn = Get<EquipmentModel>().equipmentList;
        worn.clear();
        for (const EquipmentParts part : Get<EquipmentModel>().EquippedEquipmentDic().Keys()) {
            const std::string design = fmt::format("item_{}_{}", ToString(part), _dice.Range(0, 6));
            worn.push_back(MakeEquipment({design, GetParam(), part, 1, true}));
        }
    }

private:
    RandomStream _dice{static_cast<uint64_t>(GetParam())};
};

TEST_P(LoadoutTest, PlaysToAnEndWithSoundNumbers) {
    SignIn();
    GrowTree();
    Dress();
    // The tower's fifteenth floor adds every stage effect, and soon overwhelms gear of the first level.
    const bool tower = static_cast<int>(GetParam()) % 2 == 0;
    Get<PlayerModel>().maxStage = 20;
    tower ? StartBattle(14, StageType::Ranking) : StartBattle(15);
    EXPECT_EQ(Hero().Attributes.size(), 15u);

    Pilot(*this).PlayToEnd([] {
        const Player& hero = Hero();
        const float sum = hero.Health + hero.Damage + hero.Defense() + hero.damageGlobalMultiply +
                          hero.cooldownMultiply + hero.moveSpeedMultiply + Length(hero.Position());
        if (!std::isfinite(sum)) Fail("a number of the hero's is none");
        // The stats must not run away, as they would if a bonus were taken back too often or never.
        if (hero.damageGlobalMultiply < 0.99f || hero.damageGlobalMultiply > 4 || hero.moveSpeedMultiply > 3)
            Fail("attack x{}, speed x{}", hero.damageGlobalMultiply, hero.moveSpeedMultiply);
    });
}

INSTANTIATE_TEST_SUITE_P(Ranks, LoadoutTest, testing::ValuesIn(EnumValues<ItemRank>()),
                         [](const auto& test) { return ToString(test.param); });

}  // namespace
}  // namespace ww::skills
