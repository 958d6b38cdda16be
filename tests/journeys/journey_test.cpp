/*
 * Plays whole journeys from the lobby into a battle and back, and compares the player's models
 * before and after. Failures of the back end are arranged through Operator before the step they
 * should hit. Each arrival in a scene is awaited before the next tap or reading, because models
 * and controls belong to the running game.
 */
#include "backend/models/consumable_model.h"
#include "backend/models/player_model.h"
#include "backend/tables/back_end_table_manager.h"
#include "driver/pilot.h"
#include "engine/async/signal_bus.h"
#include "engine/text/localization.h"
#include "support/battle_test.h"
#include "support/sign_up.h"

namespace ww {
namespace {

class JourneyTest : public BattleTest {
protected:
    void TapIntoBattle() {
        Tap("BattleTab/BattleButton");
        WaitForArrival("V2");
        // Arriving in the scene is not enough, as the battle accepts play only after its opening.
        WaitUntil([] { return Battle().CanPlay; }, "the opening");
    }
    void GiveUp() {
        for (const char* path : {"PauseButton", "Pause/Exit", "ExitPopup/Leave"}) Tap(path);
    }
    int Gold() { return Get<ConsumableModel>().gold.Value(); }
    int Energy() { return Get<ConsumableModel>().energy.Value(); }
};

TEST_F(JourneyTest, ANewPlayerFightsIsPaidAndFindsItAllAgainAfterARestart) {
    Start();
    SignUpAsGuest(*this);
    SendNickname(*this, "Ember");
    WaitForArrival("MainScene");
    EXPECT_EQ(Read("CurrencyBar/Nickname"), "Ember");
    Tap("DailyAttendancePopup/Claim");
    Tap("DailyAttendancePopup/Close");
    // Read after the attendance reward is claimed, so that a later gain in gold can only come from
    // the battle.
    const int goldBefore = Gold(), energyBefore = Energy();

    TapIntoBattle();
    EXPECT_EQ(Energy(), energyBefore - 5);
    const BattleReport report = Pilot(*this).PlayToEnd();
    LeaveTheResult();
    WaitForArrival("MainScene");
    const int gold = Gold(), exp = Get<PlayerModel>().exp.Value();
    EXPECT_GT(gold, goldBefore);
    EXPECT_GT(exp, 0);

    Restart();
    // No sign-up follows the restart, so the name, gold and progress have to come from what was
    // stored.
    Start();
    WaitForArrival("MainScene");
    EXPECT_EQ(Read("CurrencyBar/Nickname"), "Ember");
    EXPECT_EQ(Gold(), gold);
    EXPECT_EQ(Get<PlayerModel>().exp.Value(), exp);
    // Holds for a win and for a defeat, since the journey does not depend on how the battle ends.
    EXPECT_EQ(Get<PlayerModel>().maxStage, report.won ? 1 : 0);
    EXPECT_NEAR(Get<PlayerModel>().stageDataList.at(0).totalSecond, report.seconds, 1);
}

TEST_F(JourneyTest, RewardsThatCouldNotBeSavedAreReportedAndDropped) {
    EnterLobby();
    const int gold = Gold();
    TapIntoBattle();
    // Set before the battle ends, so that the call which saves the rewards is the one that fails.
    Operator().FailCall(BackEndOperation::Transaction, 500);
    Battle().SetGameEnd(true);
    LeaveTheResult();
    WaitForArrival("MainScene");
    Tap("NetworkErrorPopup/Retry");
    WaitForScene("Splash");
    WaitForArrival("MainScene");
    EXPECT_EQ(Get<PlayerModel>().maxStage, 0);
    EXPECT_EQ(Gold(), gold);
    // A second battle shows that the game is still playable after the error.
    TapIntoBattle();
}

TEST_F(JourneyTest, ABattleThatEndsOfflineLeadsToTheTitleScreenUntilTheNetworkIsBack) {
    EnterLobby();
    const int gold = Gold();
    TapIntoBattle();
    Operator().SetOffline(true);
    Wait(6);
    Battle().SetGameEnd(true);
    LeaveTheResult();
    WaitForArrival("Splash");
    // The title screen offers the guest login again, and the test uses it only once the network is
    // back.
    WaitFor("Guest");

    Operator().SetOffline(false);
    Tap("Guest");
    WaitForArrival("MainScene");
    EXPECT_EQ(Gold(), gold);
    TapIntoBattle();
}

TEST_F(JourneyTest, TwentyRoundTripsLeaveNoMoreBehindThanOne) {
    const auto roundTrip = [&] {
        // Each battle costs 5 energy, so twenty trips would use up far more than one filling of
        // 30.
        Get<ConsumableModel>().energy = 30;
        TapIntoBattle();
        GiveUp();
        WaitForArrival("MainScene");
        // Gives what the battle left behind time to end before it is counted.
        Wait(3);
        const ConsumableModel& purse = Get<ConsumableModel>();
        // The names show which count has grown when the comparison fails.
        return std::map<std::string, int>{{"objects", World::Current().ObjectCount()},
                                          {"signals", Get<SignalBus>().SubscriberCount()},
                                          {"gold", purse.gold.SubscriberCount()},
                                          {"dia", purse.dia.SubscriberCount()},
                                          {"energy", purse.energy.SubscriberCount()},
                                          {"exp", Get<PlayerModel>().exp.SubscriberCount()},
                                          {"write errors", Get<BackEndTableManager>().OnUpdateErrorAction.Count()},
                                          {"locale", Localization::OnLocaleChanged().Count()},
                                          {"settings", GlobalValue::Get().OnGlobalValueUpdated.Count()},
                                          {"pause", Device::Get().pauseChanged.Count()}};
    };
    EnterLobby();
    // The first trip is the baseline, since it may create things that rightly stay. The loop makes
    // 18 more and the twentieth is compared, so one leftover per trip would show as 19 extra.
    const auto afterOne = roundTrip();
    for (int trip = 2; trip < 20; ++trip) roundTrip();
    EXPECT_EQ(roundTrip(), afterOne);
}

}  // namespace
}  // namespace ww
