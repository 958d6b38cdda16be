/*
 * Checks the lobby's currency bar against the save: the balances and level it shows, the energy
 * that returns with time, and the level-ups it offers. Tests write to the models directly, let the
 * bar run for about a second, and read both the display and the models. The energy clock is stored
 * apart from the energy itself, so both are checked together. Level-ups follow from the experience
 * and are paid when taken, in a transaction that may fail.
 */
#include "backend/items/item_data_manager.h"
#include "backend/models/consumable_model.h"
#include "backend/models/player_model.h"
#include "backend/models/purchase_model.h"
#include "backend/models/quest_model.h"
#include "backend/models/upgrade_model.h"
#include "backend/online/back_end_util_manager.h"
#include "backend/signals.h"
#include "data/config/level_data.h"
#include "data/config/remote_config.h"
#include "engine/async/signal_bus.h"
#include "engine/ui/image.h"
#include "foundation/popups/currency_bar_show_signal.h"
#include "support/game_test.h"

namespace ww {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class CurrencyBarTest : public GameTest {
protected:
    CurrencyBarTest() { SignIn(); }

    PlayerModel& Player() { return Get<PlayerModel>(); }
    ConsumableModel& Wallet() { return Get<ConsumableModel>(); }
    DateTime Now() { return Get<BackEndUtilManager>().GetServerUtcTime(); }
    // Levels count from 1 and the list from 0, so level 2 reads index 1.
    static int ExpOf(int level) { return LevelData::Get().ExpList.at(level - 1); }
    void Reload() {
        // Lets pending writes finish, so that the restart reads them back.
        Settle();
        Restart();
        EnterLobby();
    }
    void TakeLevelUp() {
        Tap("LevelUpPopup/Take");
        Wait(0.5f);
    }
};

TEST_F(CurrencyBarTest, FollowsTheSaveAndLiesOverPopupsUnlessAskedNotTo) {
    Player().level = 2;
    // Halfway between the thresholds of levels 2 and 3, which gives the fill of 0.5 below.
    Player().exp = (ExpOf(2) + ExpOf(3)) / 2;
    EnterLobby();
    Wallet().gold = 123456;
    Wallet().dia = 123456;
    Wallet().energy = 35;
    Wait(1.1f);
    // Gold is cut, not rounded, after one decimal, and diamonds of the same amount stay in full.
    EXPECT_EQ(Read("Currencies/Gold"), "123.4K");
    EXPECT_EQ(Read("Currencies/Dia"), "123456");
    // A single text means no countdown is shown, as the 35 energy is already above the cap of 30.
    EXPECT_THAT(ReadAll("Currencies/Energy"), ElementsAre("35 / 30"));
    EXPECT_EQ(Read("CurrencyBar/Nickname"), kNickname);
    EXPECT_EQ(Read("CurrencyBar/Level"), "2");
    EXPECT_FLOAT_EQ(Find<Image>("CurrencyBar/Exp/Fill").FillAmount(), 0.5f);

    Tap("RewardBox");
    WaitForPopup("StageRewardPopup");
    EXPECT_TRUE(Reachable(Find("CurrencyBar/Profile")));
    Get<SignalBus>().Fire(CurrencyBarShowSignal{false});
    EXPECT_FALSE(Reachable(Find("CurrencyBar/Profile")));
}

TEST_F(CurrencyBarTest, EnergyComesBackInWholeIntervals) {
    const struct {
        int energy, elapsed;
        bool platinum;
        float developmentBonus;
        int expected, clockMoves;
    } cases[] = {
        {25, 890, false, 0, 25, 0},      {25, 900, false, 0, 26, 900},  {20, 900, true, 0, 21, 600},
        {10, 7200, false, 0, 18, 7200},  {10, 900, false, 50, 12, 900}, {35, 7200, false, 0, 35, 0},
        {10, 1000, false, -50, 11, 900},  // The interval is never longer than the threshold.
    };
    constexpr auto kDevelopment = InfinityAbilityType::Development;
    // One level makes the bonus equal to the value set for each level.
    Get<UpgradeModel>().InfinityAbilityDic.At(kDevelopment) = 1;
    EnterLobby();
    for (const auto& test : cases) {
        SCOPED_TRACE(&test - cases);
        RemoteConfig::Get().InfinityAbilityLvRiseArr.at(static_cast<int>(kDevelopment)) = test.developmentBonus;
        Get<PurchaseModel>().passStartTimes.back() = test.platinum ? Now() : DateTime();
        Wallet().energy = test.energy;
        const DateTime stored = Player().energyUpdateTime = Now().AddSeconds(-test.elapsed);
        Wait(1.1f);
        EXPECT_EQ(Wallet().energy.Value(), test.expected);
        EXPECT_EQ(Player().energyUpdateTime, stored.AddSeconds(test.clockMoves));
    }

    // A bonus of all the interval fills it at once.
    RemoteConfig::Get().InfinityAbilityLvRiseArr.back() = 100;
    // Energy stands at 11 after the last case and goes straight to the cap of 30.
    Player().energyUpdateTime = Now().AddSeconds(-900);
    Wait(1.1f);
    EXPECT_EQ(Wallet().energy.Value(), 30);
}

TEST_F(CurrencyBarTest, TimeAtTheCapEarnsNothingAndTheClockIsSavedWithTheSpend) {
    Wallet().energy = 10;
    Player().energyUpdateTime = Now().AddHours(-10);
    EnterLobby();
    // Ten hours hold 40 intervals, but 10 energy rises only to 30.
    EXPECT_EQ(Read("Currencies/Energy"), "30 / 30");

    SkipTime(TimeSpan::FromHours(5));
    Get<ItemDataManager>().SubItemValue("item_energy", 15);
    Get<ItemDataManager>().UpdateTable(true);
    Wait(3.5f);
    // The five hours at the cap are not credited. The countdown starts at 15 minutes with the
    // spend, and a few seconds later reads 14:5x.
    EXPECT_THAT(ReadAll("Currencies/Energy"), ElementsAre("15 / 30", testing::StartsWith("14:5")));

    SkipTime(TimeSpan::FromMinutes(31));
    Reload();
    // 31 minutes give two units, and the remaining minute brings the countdown from 14:5x to
    // 13:5x. This holds after a restart only if the clock was saved.
    EXPECT_THAT(ReadAll("Currencies/Energy"), ElementsAre("17 / 30", testing::StartsWith("13:5")));
}

TEST_F(CurrencyBarTest, LevelsWonElsewhereAreOfferedUntilTakenAndPaidOnce) {
    const int dia = Wallet().dia.Value();
    Player().level = 4;
    Player().exp = ExpOf(6);
    EnterLobby();
    WaitForPopup("LevelUpPopup");
    Reload();
    WaitForPopup("LevelUpPopup");
    EXPECT_EQ(Read("LevelUpPopup/Level"), "6");
    // Two levels, from 4 to 6, pay 100 diamonds and 5 energy each.
    EXPECT_THAT(ReadAll("LevelUpPopup/ItemList"), ElementsAre("x200", "x10"));

    // One more before it closes adds to them.
    Player().exp = ExpOf(7);
    EXPECT_EQ(Read("LevelUpPopup/Level"), "7");
    TakeLevelUp();
    Reload();
    EXPECT_THAT(OpenPopups(), IsEmpty());
    EXPECT_EQ(Wallet().dia.Value(), dia + 300);
    // Three levels add 15 energy on top of the cap of 30, so the reward may exceed it.
    EXPECT_EQ(Wallet().energy.Value(), 45);
    EXPECT_EQ(Get<QuestModel>().achievementDic.At(AchievementType::UserLevel).value, 7);
    const auto log = Operator().ReadLog("LevelUp");
    ASSERT_EQ(log.size(), 1u);
    EXPECT_EQ(log[0].columns["PreLevel"], 4);
    EXPECT_EQ(log[0].columns["NowLevel"], 7);
}

TEST_F(CurrencyBarTest, EachLevelUpPaysOnlyForItselfAndALowerLevelPaysNothing) {
    // Experience below the stored level opens no popup. The level falls to what the experience
    // supports, so reaching 2 and then 3 pays 100 diamonds each.
    Player().level = 3;
    EnterLobby();
    EXPECT_THAT(OpenPopups(), IsEmpty());
    const int dia = Wallet().dia.Value();
    for (const int level : {2, 3}) {
        Player().exp = ExpOf(level);
        TakeLevelUp();
    }
    EXPECT_EQ(Wallet().dia.Value(), dia + 200);
}

TEST_F(CurrencyBarTest, AFailedLevelUpTakesTheLevelBackAndSaysWhetherTheServiceRefusedIt) {
    EnterLobby();
    // A status of 0 stands for a call that got no answer, unlike the 500 that the service returns.
    for (const auto& [status, told] : {std::pair(500, "system_RequestRefused"), std::pair(0, "system_NetworkError")}) {
        SCOPED_TRACE(status);
        Player().exp = ExpOf(3);
        Operator().FailCall(BackEndOperation::Transaction, status);
        TakeMessages();
        TakeLevelUp();
        WaitForPopup("NetworkErrorPopup");
        EXPECT_EQ(Player().level, 1);
        EXPECT_THAT(TakeMessages(), ElementsAre(told));
        // Starts the next round from the stored save, with the failed level-up gone.
        Reload();
    }
    EXPECT_EQ(Operator().ReadLog("LevelUp_Fail").size(), 2u);
}

}  // namespace
}  // namespace ww
