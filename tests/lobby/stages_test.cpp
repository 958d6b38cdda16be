/*
 * Checks the lobby's stage selector, the contents tab and the way from their buttons into a
 * battle. Tests set the player's progress, enter the lobby and tap through it. Starting a battle
 * or a dungeon takes its price and counts the daily quest, so several tests restart and sign in
 * again to read both from the service. Stages and floors count from 0 in the models and from 1 on
 * screen.
 */
#include "backend/models/consumable_model.h"
#include "backend/models/daily_model.h"
#include "backend/models/player_model.h"
#include "backend/models/quest_model.h"
#include "data/config/remote_config.h"
#include "engine/render/sprite_renderer.h"
#include "engine/text/text.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "lobby/system/loading_view.h"
#include "support/battle_test.h"

namespace ww {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class StagesTest : public BattleTest {
protected:
    StagesTest() { SignIn(); }

    void EnterWith(int maxStage) {
        player.maxStage = maxStage;
        EnterLobby();
    }
    void OpenGoldDungeon() {
        Tap("TabStrip/Content");
        Tap("ContentCell");
        WaitForPopup("ContentPopup");
    }
    /// Loses the battle that is loading, and comes back to the lobby.
    void PlayOut() {
        WaitForArrival("V2");
        WaitUntil([] { return Battle().CanPlay; }, "the opening");
        Battle().SetGameEnd(false);
        LeaveTheResult();
        WaitForArrival("MainScene");
    }
    // The mark sits inside the chosen floor's cell, so its parent leads to the number of that
    // cell.
    std::string SelectedFloor() { return Find("Floors/Mark").Parent()->Child("Number").Get<Text>()->GetText(); }
    int Plays(DailyQuestType quest) { return Get<QuestModel>().dailyQuestDic.At(quest); }

    // Both references are bound before the constructor's body signs in. After a Restart the tests
    // fetch the models through Get instead, and new tests should do the same.
    PlayerModel& player = Get<PlayerModel>();
    Observable<int>& energy = Get<ConsumableModel>().energy;
};

TEST_F(StagesTest, OpensOnTheHighestStageAndShowsEachStagesState) {
    // Index 3 is cleared and taken, index 4 is the highest and uncleared, and index 5 has a time
    // although it is still locked. On index 4, 125 seconds read 02:05 and 34%, which fits 125 of
    // 360 rounded down from 34.7.
    player.stageDataList[3] = {.totalSecond = 360, .isReceiveReward = true};
    player.stageDataList[4] = {.totalSecond = 125};
    player.stageDataList[5] = {.totalSecond = 99};
    EnterWith(4);
    EXPECT_EQ(Read("StageTitle"), "5. Murkwater Marsh");
    EXPECT_EQ(Find<Image>("Portal").GetSprite().Name(), "portal/marsh");
    EXPECT_EQ(Find<SpriteRenderer>("Monster").GetSprite().Name(), "enemy/bogling");
    EXPECT_EQ(Find<SpriteRenderer>("Boss").GetSprite().Name(), "enemy/baron_bullfrog");
    EXPECT_EQ(Read("BestTime"), "02:05");
    EXPECT_EQ(Read("Progress"), "34%");
    EXPECT_FALSE(TryFind("RewardBox/Noti/RedDot"));

    // The locked stage shows no time or progress, even though 99 seconds are stored for it.
    Tap("StageSelector/Next");
    EXPECT_FALSE(TryFind("BattleButton"));
    EXPECT_EQ(Read("StageSelector/Lock"), "Clear stage 5 to unlock");
    EXPECT_EQ(Read("BestTime"), "00:00");
    EXPECT_EQ(Read("Progress"), "0%");

    Tap("StageSelector/Previous");
    Tap("StageSelector/Previous");
    EXPECT_EQ(Find<Image>("Portal").GetSprite().Name(), "portal/hollow");
    EXPECT_TRUE(TryFind("RewardBox/Taken") && TryFind("BattleButton"));
    EXPECT_FALSE(TryFind("RewardBox/Noti/RedDot"));
    // Index 2 is cleared but its reward was not taken, so the red dot appears.
    Tap("StageSelector/Previous");
    EXPECT_FALSE(TryFind("RewardBox/Taken"));
    EXPECT_TRUE(TryFind("RewardBox/Noti/RedDot"));
}

TEST_F(StagesTest, TheArrowsEndWithTheStages) {
    // Forty lies past the last stage, so the selection stops at index 27, and 27 steps back lead
    // to the first.
    EnterWith(40);
    EXPECT_EQ(GlobalValue::Get().curStage, 27);
    EXPECT_FALSE(TryFind("StageSelector/Next"));
    for (int i = 0; i < 27; ++i) Tap("StageSelector/Previous");
    EXPECT_EQ(Read("StageTitle"), "1. Mossy Hollow");
    EXPECT_FALSE(TryFind("StageSelector/Previous"));
}

TEST_F(StagesTest, TheBattleIsPaidOnceAndSavedBeforeItStarts) {
    energy = 4;
    player.energyUpdateTime = Clock::UtcNow();
    EnterWith(2);
    Tap("BattleButton");
    EXPECT_THAT(TakeMessages(), ElementsAre("system_NotEnoughEnergy"));
    EXPECT_EQ(energy.Value(), 4);

    energy = 10;
    // A stage type left from a dungeon must not carry over: the battle button has to set it back
    // to Default.
    GlobalValue::Get().stageType = StageType::Gold;
    Tap("StageSelector/Previous");
    const Vec2 button = Find("BattleButton").Position();
    // Both presses are fed straight to the input with no Step in between, so the second arrives
    // before the game has reacted to the first. Energy falls from 10 to 5, one price.
    for (int press = 0; press < 2; ++press)
        for (const auto kind : {PointerInput::Kind::Down, PointerInput::Kind::Up})
            Input::Get().FeedPointer(kind, button);
    WaitForScene("V2");
    EXPECT_EQ(GlobalValue::Get().stageType, StageType::Default);
    EXPECT_EQ(GlobalValue::Get().curStage, 1);

    Restart();
    SignIn();
    EXPECT_EQ(Get<ConsumableModel>().energy.Value(), 5);
    EXPECT_EQ(Plays(DailyQuestType::MainStagePlay), 1);
}

TEST_F(StagesTest, ABattleAndADungeonRunCountOnceEachFromTheButtonToTheEnd) {
    AtTopLevel();
    EnterWith(3);
    Tap("BattleButton");
    PlayOut();
    OpenGoldDungeon();
    Tap("ContentPopup/Enter");
    PlayOut();
    // Pending saves are finished first, as a restart would cut them off.
    Settle();
    Restart();
    SignIn();
    EXPECT_EQ(Plays(DailyQuestType::MainStagePlay), 1);
    EXPECT_EQ(Plays(DailyQuestType::GoldDungeonPlay), 1);
}

TEST_F(StagesTest, AFailedStartGivesEverythingBackAlsoOnTheService) {
    EnterWith(0);
    Operator().FailCall(BackEndOperation::Transaction, 500);
    Tap("BattleButton");
    WaitForPopup("NetworkErrorPopup");
    EXPECT_THAT(TakeMessages(), ElementsAre("system_RequestRefused"));
    // The price and the quest count are back in the models at once, before the popup leads to a
    // reload.
    EXPECT_EQ(energy.Value(), 30);
    EXPECT_EQ(Plays(DailyQuestType::MainStagePlay), 0);
    EXPECT_TRUE(Find<CanvasGroup>("MainScreen").interactable);

    // The popup leads through the title screen, which reads the player from the service again.
    Tap("NetworkErrorPopup/Retry");
    WaitForScene("Splash");
    WaitForArrival("MainScene");
    EXPECT_EQ(energy.Value(), 30);
    EXPECT_EQ(Plays(DailyQuestType::MainStagePlay), 0);
}

TEST_F(StagesTest, ContentsOpenWithTheirStage) {
    EnterWith(2);
    Tap("TabStrip/Content");
    Tap("ContentCell");
    EXPECT_THAT(Read("SystemPopup"), testing::HasSubstr("3"));

    // The cell reads the progress at the tap, so changing the model is enough and the lobby is not
    // entered again.
    player.maxStage = 7;
    Tap("ContentCell[1]");
    EXPECT_THAT(Read("SystemPopup"), testing::HasSubstr("8"));
    player.maxStage = 8;
    RemoteConfig::Get().RankingLock = true;
    Tap("ContentCell[1]");
    EXPECT_THAT(TakeMessages(), ElementsAre("system_ContentLock", "system_ContentLock", "system_ComingSoon"));
    EXPECT_THAT(OpenPopups(), IsEmpty());

    player.maxStage = 3;
    Tap("ContentCell");
    WaitForPopup("ContentPopup");
}

TEST_F(StagesTest, TheCountdownsKeepTheirTargetsBetweenVisits) {
    EnterWith(0);
    Tap("TabStrip/Content");
    EXPECT_THAT(Read("ContentCell/Gold/Time"), testing::AnyOf("15:00:00", "14:59:59"));
    Wait(61);
    EXPECT_THAT(Read("ContentCell/Gold/Time"), testing::StartsWith("14:58:5"));
    EXPECT_EQ(Read("ContentCell/Ranking/Time"), "20D 14H");

    Tap("TabStrip/Ability");
    Step();
    // Twenty days pass while the tab is closed. The gold countdown keeps its old target and goes
    // below zero: 14:58:5x less 20 days is -19.09:01:0x. The ranking one falls from 20 days to
    // less than one, and so changes to hours, minutes and seconds.
    SkipTime(TimeSpan::FromDays(20));
    Get<DailyModel>().dailyGoldDungeonCount = 1;
    Tap("TabStrip/Content");
    EXPECT_THAT(Read("ContentCell/Gold/Time"), testing::StartsWith("-19.09:01:0"));
    EXPECT_THAT(Read("ContentCell/Ranking/Time"), testing::StartsWith("14:58:5"));
    EXPECT_EQ(Read("ContentCell/Entries"), "1/2");
}

TEST_F(StagesTest, TheGoldDungeonOffersTheFloorsThatAreOpen) {
    player.contentMaxStageDic.Set(ContentType::Gold, 1);
    EnterWith(3);
    OpenGoldDungeon();
    EXPECT_EQ(SelectedFloor(), "2");
    EXPECT_FALSE(TryFind("ContentPopup/Forward"));
    Tap("ContentPopup/Back");
    EXPECT_EQ(SelectedFloor(), "1");
    EXPECT_THAT(ReadAll("ContentPopup/Rewards"), ElementsAre("x8K", "x5"));
    EXPECT_FALSE(TryFind("ContentPopup/Back"));
    Tap("ContentPopup/Close");

    // More progress than there are floors ends at the last, floor 5. One step back is floor 4,
    // which the battle gets as index 3.
    player.contentMaxStageDic.Set(ContentType::Gold, 7);
    OpenGoldDungeon();
    EXPECT_EQ(SelectedFloor(), "5");
    EXPECT_TRUE(Reachable(Find("Floors/Mark")));
    EXPECT_FALSE(TryFind("ContentPopup/Forward"));
    EXPECT_THAT(ReadAll("ContentPopup/Rewards"), testing::UnorderedElementsAre("x45K", "x20", "x20"));

    Tap("ContentPopup/Back");
    Tap("ContentPopup/Enter");
    WaitForScene("V2");
    EXPECT_EQ(GlobalValue::Get().stageType, StageType::Gold);
    EXPECT_EQ(GlobalValue::Get().curContentStage, 3);
    Restart();
    SignIn();
    EXPECT_EQ(Get<DailyModel>().dailyGoldDungeonCount.Value(), 1);
    EXPECT_EQ(Plays(DailyQuestType::GoldDungeonPlay), 1);
}

TEST_F(StagesTest, AThirdOrFailedDungeonEntryCostsNothing) {
    EnterWith(3);
    Observable<int>& entries = Get<DailyModel>().dailyGoldDungeonCount;
    entries = 2;
    OpenGoldDungeon();
    Tap("ContentPopup/Enter");
    EXPECT_THAT(TakeMessages(), ElementsAre("system_Content_Count"));

    // The popup is still open from the refused try, so its button is simply pressed again.
    entries = 1;
    Operator().FailCall(BackEndOperation::Transaction, 500);
    Tap("ContentPopup/Enter");
    WaitForPopup("NetworkErrorPopup");
    EXPECT_THAT(TakeMessages(), ElementsAre("system_RequestRefused"));
    EXPECT_EQ(entries.Value(), 1);
    EXPECT_EQ(Plays(DailyQuestType::GoldDungeonPlay), 0);
    EXPECT_FALSE(Get<LoadingView>().IsLoading());
}

}  // namespace
}  // namespace ww
