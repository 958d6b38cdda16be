/*
 * Plays the lobby's main screen as a player would and checks what is left on it: tabs, popups, red
 * dots and currency groups. Every test enters the lobby itself, acts through taps, the Back key,
 * signals or direct calls, and lets frames or time pass wherever a change needs them before it is
 * read. The fixture's helpers look things up in the live scene on each call, so they report the
 * state of that moment.
 */
#include "backend/models/daily_model.h"
#include "backend/models/player_model.h"
#include "backend/models/purchase_model.h"
#include "engine/async/signal_bus.h"
#include "engine/motion/animator.h"
#include "engine/ui/canvas_group.h"
#include "lobby/main/main_screen.h"
#include "lobby/main/noti_manager.h"
#include "lobby/rewards/reward_popup.h"
#include "support/game_test.h"

namespace ww {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class MainScreenTest : public GameTest {
protected:
    // Returns the whole list instead of the first match, so a second tab left under the screen
    // fails a test as surely as a wrong one.
    std::vector<std::string> ActiveTabs() {
        std::vector<std::string> names;
        for (const auto& tab : Get<MainScreen>().Self().GetAllInChildren<MainSceneTab>())
            names.push_back(tab->Self().name);
        return names;
    }
    void Choose(const std::string& tab) {
        Tap("TabStrip/" + tab);
        Wait(0.3f);
    }
    // The exact comparison with 1 counts a group that is still half faded as not shown.
    bool ShowsCurrency(const std::string& name) { return Find<CanvasGroup>("Currencies/" + name).alpha == 1; }
    bool IsOn(NotiType slot) { return Find<NotiManager>("MainScreen").IsOn(slot); }
    // The default argument lets a signal without content be fired by its type alone, as in
    // Fire<NotiRefreshSignal>().
    template <class Signal>
    void Fire(const Signal& signal = {}) {
        Get<SignalBus>().Fire(signal);
    }
};

TEST_F(MainScreenTest, ShowsOneTabWithItsHeaderAndCurrencies) {
    EnterLobby();
    EXPECT_THAT(ActiveTabs(), ElementsAre("BattleTab"));

    // The strip's animator sits out the changes to and from the infinity tab.
    const struct {
        std::string tab, caption;
        int headerType;
    } steps[] = {{"Store", "Shop", 0},     {"Ability", "Talents", 4}, {"InfinityAbility", "Infinity", 4},
                 {"Equipment", "Gear", 4}, {"Content", "Trials", 3},  {"Content", "Trials", 3},
                 {"Battle", "Battle", 2}};
    // Content comes twice in a row, so the second tap lands on the tab already open and must
    // change nothing.
    for (const auto& [tab, caption, headerType] : steps) {
        SCOPED_TRACE(tab);
        Choose(tab);
        EXPECT_THAT(ActiveTabs(), ElementsAre(tab + "Tab"));
        EXPECT_EQ(Find(tab + "Tab").Get<CanvasGroup>()->alpha, 1);
        EXPECT_THAT(ReadAll("TabStrip"), ElementsAre(caption));
        EXPECT_EQ(Find<Animator>("TabStrip").GetInt("HeaderType"), headerType);
        EXPECT_EQ(ShowsCurrency("AbilityPoint"), tab == "Ability");
        // The infinity tab shares header type 4 with Ability but still shows Energy, so the
        // currencies cannot be derived from the header type.
        EXPECT_EQ(ShowsCurrency("Energy"), tab != "Ability");
        EXPECT_TRUE(ShowsCurrency("Dia") && ShowsCurrency("Gold"));
    }
}

TEST_F(MainScreenTest, AnAbandonedChangeLeavesNoHiddenTabBehind) {
    EnterLobby();
    auto& screen = Get<MainScreen>();
    // No frame passes between the two calls, so the second overtakes a change that has only just
    // begun.
    screen.ChangeTab(MainTapType::Content);
    screen.ChangeTab(MainTapType::Battle);
    Step(2);
    EXPECT_THAT(ActiveTabs(), ElementsAre("BattleTab"));

    screen.ChangeTab(MainTapType::Store);
    screen.ChangeTab(MainTapType::Content);
    // The refused value must leave the change to Content, asked for just before, to finish
    // normally.
    EXPECT_THROW(screen.ChangeTab(6), Error);
    Step(2);
    EXPECT_THAT(ActiveTabs(), ElementsAre("ContentTab"));
}

TEST_F(MainScreenTest, TheBackKeyClosesTheRewardThenTheInfinityTabThenAPopupAndThenAsksToQuit) {
    EnterLobby();
    Choose("InfinityAbility");
    Tap("CurrencyBar/Profile");
    WaitForPopup("NicknamePopup");
    Fire(RewardDictionarySignal{{{"item_scroll_0", 1}}});
    const auto back = [this] {
        Back();
        Wait(0.6f);
    };

    back();
    EXPECT_FALSE(Get<RewardPopup>().IsShown());
    EXPECT_THAT(ActiveTabs(), ElementsAre("InfinityAbilityTab"));
    back();
    EXPECT_THAT(ActiveTabs(), ElementsAre("BattleTab"));
    EXPECT_THAT(OpenPopups(), ElementsAre("NicknamePopup"));
    back();
    EXPECT_THAT(OpenPopups(), IsEmpty());
    back();
    EXPECT_THAT(OpenPopups(), ElementsAre("GameExitPopup"));
    back();

    // A second press while the question is still opening takes it back.
    Back();
    Step(3);
    back();
    EXPECT_THAT(OpenPopups(), IsEmpty());
}

TEST_F(MainScreenTest, ClickProtectionStopsTapsAndTheBackKeyButNotBeyondItsScene) {
    EnterLobby();
    Fire(ClickProtectSignal{true});
    Back();
    Wait(0.5f);
    EXPECT_THAT(OpenPopups(), IsEmpty());
    EXPECT_FALSE(Reachable(Find("BattleButton")));
    Fire(ClickProtectSignal{false});
    EXPECT_TRUE(Reachable(Find("BattleButton")));

    // The protection is still on when the lobby is entered anew, and no signal lifts it, yet the
    // key must work again.
    Fire(ClickProtectSignal{true});
    EnterLobby();
    Back();
    WaitForPopup("GameExitPopup");
}

TEST_F(MainScreenTest, TheMenuFoldsItsButtonsAwayAndItsDotStandsForThem) {
    EnterLobby();
    Tap("BattleTab/Menu");
    Wait(0.3f);
    EXPECT_FALSE(Reachable(Find("BattleTab/Quests")));
    Tap("BattleTab/Menu");
    Wait(0.3f);
    EXPECT_TRUE(Reachable(Find("BattleTab/Settings")));
    EXPECT_FALSE(TryFind("BattleTab/Admin"));

    Fire(NotiSignal{NotiType::Quest, true});
    Fire(NotiSignal{NotiType::Post, false});
    // This one stays on to the end, so the last check also proves that the menu's dot does not
    // count it.
    Fire(NotiSignal{NotiType::Marge, true});
    EXPECT_TRUE(TryFind("BattleTab/Menu/Noti/RedDot"));
    EXPECT_FALSE(TryFind("BattleTab/Mail/Noti/RedDot"));
    Fire(NotiSignal{NotiType::Quest, false});
    EXPECT_FALSE(TryFind("BattleTab/Menu/Noti/RedDot"));
}

TEST_F(MainScreenTest, TheComputedDotsFollowTheSave) {
    EnterLobby();
    auto& daily = Get<DailyModel>();
    daily.dailyDiaCount = 3;
    daily.dailyAdGachaCount = 1;
    daily.dailyGoldCount = 2;
    EXPECT_TRUE(IsOn(NotiType::ShopTab));
    daily.dailyGoldCount = 3;
    EXPECT_FALSE(IsOn(NotiType::ShopTab));

    // With each package bought once the dot is off; setting a single count back to 0 is enough to
    // light it.
    auto& bought = Get<PurchaseModel>().packageBuyCount;
    bought = {{"qv_daily_0", 1}, {"qv_weekly_0", 1}, {"qv_monthly_0", 1}};
    Get<PlayerModel>().generatorReceivedTime = Clock::UtcNow().AddMinutes(-959);
    Fire<NotiRefreshSignal>();
    EXPECT_FALSE(IsOn(NotiType::Package));
    EXPECT_FALSE(IsOn(NotiType::Generator));

    // No refresh signal follows this change, so both dots must come on by themselves during the
    // wait.
    bought.Set("qv_weekly_0", 0);
    Wait(600);
    EXPECT_TRUE(IsOn(NotiType::Package));
    EXPECT_TRUE(IsOn(NotiType::Generator));
}

}  // namespace
}  // namespace ww
