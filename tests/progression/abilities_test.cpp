/*
 * Checks the rules of two ways to grow a character: a tree of abilities bought with points, tier
 * by tier, and endless levels drawn at random. Both fixtures sign in first, since the rules work
 * on the player's models. The tree tests follow the point balance through buying, switching,
 * cancelling and resetting, while the draw tests count many draws to see which types can come up.
 */
#include <map>

#include "backend/models/consumable_model.h"
#include "data/skill/skill_data.h"
#include "progression/abilities/ability_description.h"
#include "progression/abilities/ability_manager.h"
#include "progression/abilities/infinity_abilities.h"
#include "support/game_test.h"

namespace ww {
namespace {

using testing::ElementsAre;
using testing::Key;

class AbilityRulesTest : public GameTest {
protected:
    AbilityRulesTest() {
        SignIn();
        Get<ConsumableModel>().abilityPoint = 15;
    }

    bool Buy(int id) { return tree.Active(SkillID{id}, AbilityManager::TierOf(SkillID{id})); }
    int Points() { return Get<ConsumableModel>().abilityPoint.Value(); }

    // Members are built before the constructor's body runs, so the tree exists before the sign-in
    // and must not depend on the models at that point.
    AbilityManager tree;
};

TEST_F(AbilityRulesTest, EachTierOpensTheNextOfItsOwnHeaderAndAResetRefundsAll) {
    int tier = 0;
    // One ability from each tier, in order. OpenTier counts the tiers already bought, so it is 0
    // before 301 and 4 before 341. Together they use up the 15 points, which is why 401 is refused
    // afterwards.
    for (const int id : {301, 311, 321, 331, 341}) {
        EXPECT_EQ(tree.OpenTier(AbilityHeaderType::ATK), tier++);
        EXPECT_TRUE(Buy(id));
        EXPECT_TRUE(tree.IsTop(SkillID{id}));
    }
    EXPECT_FALSE(tree.IsTop(SkillID{331}));
    EXPECT_EQ(tree.OpenTier(AbilityHeaderType::Defense), 0);
    EXPECT_FALSE(Buy(401));
    EXPECT_THAT(TakeMessages(), ElementsAre("system_NotEnoughSP"));

    tree.RestoreAbility();
    EXPECT_EQ(Points(), 15);
    EXPECT_EQ(tree.ActiveCount(AbilityHeaderType::ATK), 0);
}

TEST_F(AbilityRulesTest, DoingAnythingTwiceCountsOnce) {
    Buy(301);
    EXPECT_TRUE(Buy(311));
    EXPECT_FALSE(Buy(311));
    for (int press = 0; press < 2; ++press) tree.AbilityChange(SkillID{312});
    EXPECT_EQ(tree.FindOtherActiveTier(SkillID{311}), 312);
    // The first tier costs 1 and the second 2, leaving 12 of 15. Switching from 311 to 312 is
    // free, however often it is pressed.
    EXPECT_EQ(Points(), 12);

    // The first cancel refunds the 2 points of the second tier, giving 14, and the repeat refunds
    // nothing. With the tier empty, the change to 311 has nothing to switch and must not activate
    // it for free.
    for (int press = 0; press < 2; ++press) tree.AbilityCancle(SkillID{312}, 1);
    tree.AbilityChange(SkillID{311});
    EXPECT_EQ(tree.FindOtherActiveTier(SkillID{311}), -1);
    EXPECT_EQ(Points(), 14);
}

TEST_F(AbilityRulesTest, ADescriptionColoursItsValuesWithTheirSigns) {
    SkillData::Get().AttributeLocaliztionDic.Set("301", {{"{0}", "0.15"}, {"{1}", "2.5"}});
    // A value followed by a percent sign is a share, so 0.15 becomes 15, while 2.5 stays as it is.
    // The sign and the percent sign go inside the colour. {2} has no value and keeps its
    // placeholder.
    EXPECT_EQ(FillAbilityDescription(SkillID{301}, "+{0}% for {1} s, -{2}", true),
              "<color=#2aff00>+15%</color> for <color=#2aff00>2.5</color> s, <color=#2aff00>-{2}</color>");
    EXPECT_EQ(FillAbilityDescription(SkillID{301}, "+{0}% for {1} s", false), "+15% for 2.5 s");
}

class InfinityRulesTest : public GameTest {
protected:
    using enum InfinityAbilityType;

    InfinityRulesTest() { SignIn(); }

    // A type gets an entry only once it is drawn, so the map's keys are the types that came up.
    // They are sorted by enum value, which fixes the order that ElementsAre expects.
    std::map<InfinityAbilityType, int> DrawMany(int purchase) {
        std::map<InfinityAbilityType, int> counts;
        for (int i = 0; i < 3000; ++i) ++counts[abilities.InfinityAbilityGacha(purchase)];
        return counts;
    }
    void Fill(std::initializer_list<InfinityAbilityType> types, int beyond = 0) {
        for (const InfinityAbilityType type : types) abilities.AddLevels(type, abilities.MaxLevel(type) + beyond);
    }

    InfinityAbilities abilities;
};

TEST_F(InfinityRulesTest, ThePriceRisesEveryTenPurchases) {
    // Each full ten purchases add 1000 to the starting 10000: 95 purchases make nine steps, hence
    // 19000.
    for (const auto& [count, price] : {std::pair{0, 10000}, {9, 10000}, {10, 11000}, {95, 19000}})
        EXPECT_EQ(InfinityAbilities::Price(count), price);
}

TEST_F(InfinityRulesTest, OnlyEveryHundredthPurchaseIsSpecial) {
    auto regular = DrawMany(99);
    EXPECT_EQ(regular.size(), 6u);
    // Three of the six types share 65% of 3000 draws, or 1950. The standard deviation is about 26,
    // so 90 leaves room for chance.
    EXPECT_NEAR(regular[Damage] + regular[Defense] + regular[Hp], 1950, 90);

    Fill({Blessing});
    EXPECT_THAT(DrawMany(100), ElementsAre(Key(Blessing)));
    EXPECT_THAT(DrawMany(200), ElementsAre(Key(Experiment), Key(Development)));
    Fill({Experiment, Development});
    EXPECT_EQ(DrawMany(200).size(), 6u);
}

TEST_F(InfinityRulesTest, NothingAtOrAboveItsMaximumIsDrawn) {
    Fill({Damage, Defense, Hp, RestoreHp});
    Fill({MovementSpeed, Blessing}, 3);
    EXPECT_THAT(DrawMany(7), ElementsAre(Key(GoldenRiceBall)));
    // With the regular types used up, even an ordinary purchase falls back to the two special
    // ones.
    Fill({GoldenRiceBall});
    EXPECT_THAT(DrawMany(7), ElementsAre(Key(Experiment), Key(Development)));
    Fill({Experiment, Development});
    EXPECT_TRUE(abilities.AllAtMaximum());
}

}  // namespace
}  // namespace ww
