/*
 * Plays the lobby's ability tree and its infinity ability shop by tapping named elements, then
 * checks what the player sees and what a restarted program reads back. The tree's purchases are
 * written when the player leaves the tab or the program quits on it, while the infinity shop
 * writes at the press. Several tests therefore judge points, gold and abilities only after a
 * restart. Failed writes are forced through the operator, and slow ones through the client's
 * latency.
 */
#include "backend/models/consumable_model.h"
#include "backend/models/player_model.h"
#include "battle/entity/player.h"
#include "battle/flow/game_management.h"
#include "data/config/global_value.h"
#include "data/config/level_data.h"
#include "data/config/remote_config.h"
#include "engine/text/localization.h"
#include "engine/text/text.h"
#include "lobby/system/loading_view.h"
#include "progression/abilities/ability_manager.h"
#include "progression/abilities/infinity_abilities.h"
#include "services/client/back_end_client.h"
#include "support/battle_test.h"

namespace ww {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

// Each test begins on the ability tab with 5 points to spend, which are set before the lobby
// opens.
class AbilityTabTest : public BattleTest {
protected:
    AbilityTabTest() {
        SignIn();
        Get<ConsumableModel>().abilityPoint = 5;
        EnterLobby();
        Tap("TabStrip/Ability");
    }

    /// Opens an option's popup, and names the button on it.
    std::string Offer(const std::string& option) {
        Tap(option);
        WaitForPopup("AbilityInfoPopup");
        std::string shown;
        // The names of the buttons found are joined, so two at once would give a string such as
        // "BuySwap" that matches no expectation, and no button gives an empty string. The popup
        // stays open for the caller to use or close.
        for (const std::string button : {"Buy", "Swap", "GiveBack", "Locked"})
            if (TryFind("AbilityInfoPopup/" + button)) shown += button;
        return shown;
    }
    // A mismatch stops this helper before the tap, but ASSERT_EQ returns only from here, so the
    // test itself goes on.
    void Do(const std::string& button, const std::string& option) {
        ASSERT_EQ(Offer(option), button);
        Tap("AbilityInfoPopup/" + button);
    }
    // Leaving the tab starts the save, and Settle lets it finish before the restart discards what
    // is in memory.
    void LeaveAndReload() {
        Tap("TabStrip/Battle");
        Wait(0.1f);
        Settle();
        Restart();
        EnterLobby();
    }
    int Points() { return Get<ConsumableModel>().abilityPoint.Value(); }
    bool Has(int id) { return Get<AbilityManager>().IsActive(SkillID{id}); }
};

// Option 1 of tier 0 costs 1 point and option 1 of tier 1 costs 2, so 5 becomes 2. The swap inside
// tier 1 is free and replaces 311 with 312. The reset returns all 3 points.
TEST_F(AbilityTabTest, WhatIsBoughtAndSwappedIsSavedOnLeavingAndAResetGivesItBack) {
    Do("Buy", "Tier0/Option1");
    Do("Buy", "Tier1/Option1");
    Do("Swap", "Tier1/Option2");
    EXPECT_EQ(Read("AbilityTab/Attack/Count"), "2");
    LeaveAndReload();
    EXPECT_TRUE(Has(301) && Has(312) && !Has(311));
    EXPECT_EQ(Points(), 2);

    Tap("TabStrip/Ability");
    Tap("AbilityTab/Reset");
    Tap("AbilityResetPopup/Confirm");
    LeaveAndReload();
    EXPECT_FALSE(Has(301) || Has(312));
    EXPECT_EQ(Points(), 5);
}

TEST_F(AbilityTabTest, WhatIsBoughtIsSavedWhenTheProgramQuitsOnTheTab) {
    Do("Buy", "Tier0/Option1");
    // Restarts without changing tabs, so the save cannot come from leaving the tab. One point is
    // gone: 5 becomes 4.
    Restart();
    EnterLobby();
    EXPECT_TRUE(Has(301));
    EXPECT_EQ(Points(), 4);
}

TEST_F(AbilityTabTest, ThePopupOffersOnlyWhatTheTreeAllows) {
    Do("Buy", "Tier0/Option1");
    Do("Buy", "Tier1/Option1");
    // Tier 0 is held while tier 1 above it is held too, so its popup shows none of the four
    // buttons. The highest held tier can be given back, as the end of the test shows.
    EXPECT_EQ(Offer("Tier0/Option1"), "");
    Back();
    // Tier 3 is locked because nothing in tier 2 has been bought.
    EXPECT_EQ(Offer("Tier3/Option1"), "Locked");
    Back();
    EXPECT_EQ(Offer("Tier1/Option2"), "Swap");
    EXPECT_EQ(Read("Swap/Price"), "0");
    Back();
    // Tier 2 is open, so the button is Buy even though the 2 points left do not cover it. The red
    // price and the message tell the player so.
    EXPECT_EQ(Offer("Tier2/Option3"), "Buy");
    EXPECT_EQ(Find<Text>("AbilityInfoPopup/Buy/Price").GetColor(), (Color{1, 0, 0, 1}));
    Tap("AbilityInfoPopup/Buy");
    EXPECT_THAT(TakeMessages(), ElementsAre("system_NotEnoughSP"));
    Do("GiveBack", "Tier1/Option1");
    // Giving back the tier 1 option returns its 2 points, from 2 to 4.
    EXPECT_EQ(Points(), 4);
}

TEST_F(AbilityTabTest, EveryDescriptionIsFilledAndFitsAndLookingWritesNothing) {
    for (const auto& [header, name] : {std::pair{AbilityHeaderType::ATK, "Attack"},
                                       {AbilityHeaderType::Defense, "Defense"},
                                       {AbilityHeaderType::Util, "Utility"}}) {
        Tap(fmt::format("AbilityTab/{}", name));
        for (int tier = 0; tier < AbilityManager::kTierCount; ++tier) {
            for (const SkillID id : AbilityManager::Options(header, tier)) {
                // The last digit of an id is the option's number within its tier, so 312 is
                // Option2.
                Offer(fmt::format("Tier{}/Option{}", tier, static_cast<int>(id) % 10));
                const Text& description = Find<Text>("AbilityInfoPopup/Description");
                // A brace left in the shown text would mean a placeholder that was not filled in.
                EXPECT_THAT(description.ShownText(), Not(HasSubstr("{")));
                EXPECT_FALSE(description.Overflows()) << description.ShownText();
                Back();
            }
        }
    }
    // This failure would open an error popup if leaving the tab wrote anything, as it does after a
    // purchase. No popup therefore means that looking alone sent no transaction.
    Operator().FailCall(BackEndOperation::Transaction, 500);
    Tap("TabStrip/Content");
    Wait(1);
    EXPECT_THAT(OpenPopups(), IsEmpty());
}

TEST_F(AbilityTabTest, TheLastTiersTextsSayWhichHealthTheyJudge) {
    const std::vector<std::tuple<std::string, std::string, std::string>> cases{
        {"Tier4/Option1",
         "Hit at or below 30% health: for 4 s, attack +50% and blows heal you by 50% of their damage instead. Once "
         "every 90 s.",
         "체력 30% 이하에서 피격 시 4초 동안 공격력 +50%, 피해를 받는 대신 그 50%만큼 회복합니다. 90초에 한 번."},
        {"Tier4/Option3",
         "A hit whose damage before defense would leave you below 50% health gives attack +50% until you recover.",
         "방어력 적용 전 피격 피해로 체력이 50% 미만이 되면 회복할 때까지 공격력 +50%."},
    };
    for (const auto& [option, en, ko] : cases) {
        for (const auto& [locale, shown] : {std::pair{"en", en}, {"ko", ko}}) {
            // The language is chosen before the popup opens, so the description is built in it.
            Localization::Select(locale);
            Offer(option);
            const Text& description = Find<Text>("AbilityInfoPopup/Description");
            EXPECT_EQ(description.ShownText(), shown);
            EXPECT_FALSE(description.Overflows()) << shown;
            Back();
        }
    }
}

TEST_F(AbilityTabTest, AFailedSaveLosesThePurchaseAndItsPriceTogether) {
    Do("Buy", "Tier0/Option1");
    // The purchase is still unsaved here, so the failure strikes the write that leaving the tab
    // sends. After the restart the ability is missing and all 5 points are back, so neither half
    // was stored alone.
    Operator().FailCall(BackEndOperation::Transaction, 500);
    Tap("TabStrip/Content");
    WaitForPopup("NetworkErrorPopup");
    Restart();
    EnterLobby();
    EXPECT_FALSE(Has(301));
    EXPECT_EQ(Points(), 5);
}

TEST_F(AbilityTabTest, APurchaseCountsInTheNextBattle) {
    StartBattle();
    // Health is measured in a battle before the purchase, so the later comparison needs no fixed
    // number.
    const float health = Hero().FinalHealth();
    EnterLobby();
    Tap("TabStrip/Ability");
    Tap("AbilityTab/Defense");
    Do("Buy", "Tier0/Option1");
    LeaveAndReload();
    StartBattle();
    EXPECT_GT(Hero().FinalHealth(), health);
}

class InfinityTabTest : public BattleTest {
protected:
    // Gold and owned Damage levels must be in place before the tab opens, because they decide what
    // it shows.
    void Open(int gold, int damageLevel = 0) {
        SignIn();
        Get<ConsumableModel>().gold = gold;
        InfinityAbilities().AddLevels(InfinityAbilityType::Damage, damageLevel);
        EnterLobby();
        Tap("TabStrip/InfinityAbility");
        Wait(0.1f);
    }
    void Reload() {
        Restart();
        SignIn();
    }
    int Gold() { return Get<ConsumableModel>().gold.Value(); }
};

TEST_F(InfinityTabTest, PressesDuringASlowWriteAndTheRouletteBuyOneLevelThatCountsInBattle) {
    using enum InfinityAbilityType;
    SignIn();
    auto& maxima = RemoteConfig::Get().InfinityAbilityMaxLvArr;
    // With each maximum at 0 except that of Hp, the roulette has only one ability left to land on,
    // which makes the result predictable.
    std::ranges::fill(maxima, 0);
    maxima[static_cast<int>(Hp)] = 5;
    StartBattle();
    const float health = Hero().MaxHealth;

    Open(35000);
    // The long latency keeps the first write pending through all eight presses. The 35000 gold
    // would pay for a further level, so a second sale would show in the balance.
    Get<BackEndClient>().SetLatency(60);
    // The position is taken once, before the first press, since later presses must hit the same
    // spot whatever lies over the button.
    const Vec2 button = Find("InfinityAbilityTab/Buy").Position() + Vec2{0, 40};
    for (int press = 0; press < 8; ++press) {
        TapAt(button);
        Back();
        Wait(0.4f);
    }
    // The card stays locked until the write has been answered, so the level is not shown early.
    EXPECT_EQ(Read("InfinityAbilityTab/Hp/Header"), "LOCK");
    WaitForPopup("InfinityAbilityEffectPopup");
    EXPECT_EQ(Read("InfinityAbilityEffectPopup/Before"), "Health +0");
    EXPECT_EQ(Read("InfinityAbilityEffectPopup/After"), "Health +12");
    EXPECT_EQ(Read("InfinityAbilityTab/Hp/Header"), "LV 1");

    Reload();
    // One level cost 10000, leaving 25000 of the 35000 gold after the reload.
    EXPECT_EQ(Gold(), 25000);
    StartBattle();
    EXPECT_FLOAT_EQ(Hero().MaxHealth, health + 12);
}

TEST_F(InfinityTabTest, AFailedWriteFreesTheScreenAndCostsNothingAfterTheReload) {
    // 10000 is exactly the price of the first level, so the sale is tried and only the write
    // fails.
    Open(10000);
    Operator().FailCall(BackEndOperation::Transaction, 500);
    Tap("InfinityAbilityTab/Buy");
    WaitForPopup("NetworkErrorPopup");
    EXPECT_THAT(TakeMessages(), Contains("system_RequestRefused"));
    // Both the loading view and the click protection must be lifted after the failure, or the
    // player could not press anything.
    EXPECT_FALSE(Get<LoadingView>().IsLoading() || GlobalValue::Get().IsClickProtectShow);
    EXPECT_EQ(InfinityAbilities().PurchaseCount(), 0);
    Reload();
    EXPECT_EQ(Gold(), 10000);
}

TEST_F(InfinityTabTest, ThePlayersLevelTheGoldAndTheMaximaEachStopTheSale) {
    // Ten levels are the most a level 1 player may own here, so the Buy button gives way to a
    // note. The gold is 1 short of the next price, 11000, which matters only once the level allows
    // a sale.
    Open(10999, 10);
    EXPECT_FALSE(TryFind("InfinityAbilityTab/Buy"));
    EXPECT_EQ(Read("LevelNeeded"), "More at level 2");

    // Goes to another tab and back, so that the shop is shown again with the changed level or
    // maxima.
    const auto reopen = [this] {
        Tap("TabStrip/Content");
        Wait(0.1f);
        Tap("TabStrip/InfinityAbility");
        Wait(0.1f);
    };
    // Index 1 holds the experience for level 2, and taking the level-up then raises the player's
    // level.
    Get<PlayerModel>().exp = LevelData::Get().ExpList.at(1);
    Tap("LevelUpPopup/Take");
    reopen();
    EXPECT_EQ(Read("InfinityAbilityTab/Buy/Price"), "x11000");
    Tap("InfinityAbilityTab/Buy");
    EXPECT_THAT(TakeMessages(), ElementsAre("system_NotEnoughGold"));

    // Maxima of 0 lie below the ten Damage levels already owned, which must still read as "MAX".
    std::ranges::fill(RemoteConfig::Get().InfinityAbilityMaxLvArr, 0);
    reopen();
    EXPECT_TRUE(TryFind("InfinityAbilityTab/Complete"));
    EXPECT_EQ(Read("InfinityAbilityTab/Damage/Header"), "MAX");
}

TEST_F(InfinityTabTest, ACardTellsItsValueForASecond) {
    // Four Damage levels read as "Attack +12", while Blessing, which has no level, hides its
    // value. Both bubbles are open together before they time out.
    Open(0, 4);
    Tap("InfinityAbilityTab/Damage");
    Tap("InfinityAbilityTab/Blessing");
    EXPECT_EQ(Read("Damage/Bubble"), "Attack +12");
    EXPECT_EQ(Read("Blessing/Bubble"), "?");
    Wait(1.1f);
    EXPECT_FALSE(TryFind("InfinityAbilityTab/Bubble"));
}

}  // namespace
}  // namespace ww
