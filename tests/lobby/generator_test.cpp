/*
 * Opens the generator after a chosen time and checks what its clock shows, what the fill holds and
 * what a claim or a quick generation pays. Expected gold mostly comes from the generator's own
 * rule for a number of minutes, so these tests are about how many minutes are paid and how often;
 * the last one checks the rates with plain numbers. Gold starts at 0, so the balance is the sum of
 * what was paid. A restart before the final checks shows what was saved.
 */
#include "backend/models/consumable_model.h"
#include "backend/models/player_model.h"
#include "backend/models/purchase_model.h"
#include "backend/models/quest_model.h"
#include "backend/rules/item_generator_manager.h"
#include "data/config/level_data.h"
#include "engine/core/assets.h"
#include "engine/text/localization.h"
#include "engine/ui/image.h"
#include "lobby/generator/item_generator_popup.h"
#include "services/client/back_end_client.h"
#include "support/game_test.h"

namespace ww {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class GeneratorTest : public GameTest {
protected:
    GeneratorTest() {
        // Comes before the stock is changed, since signing in loads the player's data.
        SignIn();
        Get<ConsumableModel>().gold = 0;
        AtTopLevel();
        EnterLobby();
    }

    void OpenAfter(double minutes) {
        // Both times start from now, so the popup opens on exactly the given minutes, whatever an
        // earlier step left behind.
        Get<PlayerModel>().generatorReceivedTime = Get<PlayerModel>().generatorCheckedTime = Clock::UtcNow();
        SkipTime(TimeSpan::FromMinutes(minutes));
        Tap("BattleTab/Generator");
        WaitForPopup("ItemGeneratorPopup");
    }
    void CloseRewards() {
        WaitFor("RewardPopup/Panel");
        Back();
    }
    void Reload() {
        Settle();
        Restart();
        EnterLobby();
    }
    int GoldFor(int minutes) {
        return Get<ItemGeneratorManager>().GetRewardCount(GenerateRewardType::Gold, minutes, true);
    }
    int Gold() { return Get<ConsumableModel>().gold.Value(); }
    // The gold waiting in the generator, which is not the player's until it is claimed.
    int StoredGold() { return Get<PlayerModel>().generatorItemDic.ValueOr("item_gold"); }
    std::string ClockText() { return Read("ItemGeneratorPopup/Clock"); }
    bool ClaimIsGrey() { return Find<Image>("ItemGeneratorPopup/Claim/Face").grey > 0; }
};

TEST_F(GeneratorTest, AFullGeneratorPaysSixteenHoursOnceHoweverOftenItIsPressed) {
    OpenAfter(17 * 60);
    Wait(2);
    // 17 hours have passed, but the fill stops at 16, which is also the 960 minutes paid below.
    EXPECT_EQ(ClockText(), "16:00:00");
    EXPECT_TRUE(TryFind("ItemGeneratorPopup/Full"));
    EXPECT_FALSE(ClaimIsGrey());

    Get<BackEndClient>().SetLatency(60);
    // Taken once, before the first press brings up other popups. With slow writes the later
    // presses arrive while the first claim is still under way.
    const Vec2 claim = Find("ItemGeneratorPopup/Claim").Position();
    for (int press = 0; press < 3; ++press) TapAt(claim);
    CloseRewards();
    EXPECT_TRUE(TryFind("ItemGeneratorPopup/Empty"));
    EXPECT_FALSE(TryFind("ItemGeneratorPopup/Full"));
    EXPECT_THAT(ReadAll("ItemGeneratorPopup/Fill"), IsEmpty());
    EXPECT_TRUE(ClaimIsGrey());
    Tap("ItemGeneratorPopup/Claim");
    EXPECT_THAT(TakeMessages(), ElementsAre("system_CantGenerat"));

    Reload();
    EXPECT_EQ(Gold(), GoldFor(960));
    EXPECT_EQ(Get<ItemGeneratorManager>().GetRewardMinutes(), 0);
}

TEST_F(GeneratorTest, TheClockRefreshesAtTheFirstMinuteAndAtEveryTenthAlsoAfterAClaim) {
    OpenAfter(205.5);
    EXPECT_EQ(ClockText(), "03:25:30");
    // Seconds to wait, then the minutes the fill must hold. From 03:25:30 the clock goes to
    // 03:25:50 (still 205), 03:26:10 (206, the first full minute), 03:29:50 (still 206) and
    // 03:30:10 (210, a tenth minute). In between the clock runs on while the fill stays as it was.
    for (const auto& [seconds, minutes] : {std::pair{20, 205}, {20, 206}, {220, 206}, {20, 210}}) {
        Wait(seconds);
        EXPECT_EQ(StoredGold(), GoldFor(minutes)) << ClockText();
    }
    Tap("ItemGeneratorPopup/Claim");
    CloseRewards();
    // A little over ten minutes after the claim, so the refresh at the tenth minute has taken
    // place and the fill can be claimed again.
    Wait(615);
    EXPECT_EQ(StoredGold(), GoldFor(10));
    EXPECT_FALSE(TryFind("ItemGeneratorPopup/Empty"));
    EXPECT_FALSE(ClaimIsGrey());
}

TEST_F(GeneratorTest, AnEarlyClaimSaysHowManyMinutesAreLeft) {
    OpenAfter(7.5);
    Tap("ItemGeneratorPopup/Claim");
    // A claim needs ten minutes. After 7.5 there are 2.5 left, which is rounded up to 3.
    EXPECT_EQ(Read("SystemPopup"), "Nothing to collect yet. Come back in 3 min.");
    // The message is still open, so its text has to follow the change of language, number
    // included.
    Localization::Select("ko");
    Wait(0.1f);
    EXPECT_EQ(Read("SystemPopup"), "아직 받을 보상이 없습니다. 3분 뒤에 다시 오세요.");
}

TEST_F(GeneratorTest, AClaimBeforeTheOpeningsRefreshIsIgnored) {
    OpenAfter(20);
    Back();
    SkipTime(TimeSpan::FromHours(5));
    Tap("BattleTab/Generator");
    WaitFor("ItemGeneratorPopup");
    // The handler is called directly while the popup is still opening, before the fill has been
    // brought up to date. The claim has to wait for that: the 20 minutes and the five hours are
    // then paid together, as 320.
    Find<ItemGeneratorPopup>("ItemGeneratorPopup").OnPressedReceiveButton();
    EXPECT_EQ(Gold(), 0);
    WaitForPopup("ItemGeneratorPopup");
    Tap("ItemGeneratorPopup/Claim");
    EXPECT_EQ(Gold(), GoldFor(320));
}

TEST_F(GeneratorTest, AFailedClaimLeavesTheFillForAfterTheReload) {
    OpenAfter(60);
    // Lets the writes of the opening finish, so that the claim is the one that fails.
    Settle();
    Operator().FailCall(BackEndOperation::Transaction, 500);
    Tap("ItemGeneratorPopup/Claim");
    WaitForPopup("NetworkErrorPopup");
    Reload();
    EXPECT_EQ(Gold(), 0);
    EXPECT_EQ(StoredGold(), GoldFor(60));
}

TEST_F(GeneratorTest, ADayHasThreeQuickGenerationsAndAVideoAndThePlatinumPassAddsTwo) {
    // One short of the price: three uses later take 100 down to 55, which is 15 each.
    Get<ConsumableModel>().energy = 14;
    OpenAfter(0);
    Tap("ItemGeneratorPopup/Quick");
    Tap("QuickView/Energy");
    EXPECT_THAT(TakeMessages(), ElementsAre("system_NotEnoughEnergy"));

    Get<ConsumableModel>().energy = 100;
    for (int i = 0; i < 3; ++i) {
        Tap("QuickView/Energy");
        CloseRewards();
    }
    EXPECT_FALSE(TryFind("QuickView/Energy"));
    Tap("QuickView/Video");
    // Closing the video early pays nothing and does not use it up, so it can be watched again
    // below.
    Tap("PlatformSheets/Video/Close");
    Wait(1);
    EXPECT_EQ(Gold(), 3 * GoldFor(300));
    Tap("QuickView/Video");
    CloseRewards();
    EXPECT_EQ(Read("QuickView/Left"), "Left today for energy: 0");
    Back();
    EXPECT_FALSE(TryFind("QuickView") || TryFind("ItemGeneratorPopup/Quick"));
    EXPECT_THAT(OpenPopups(), ElementsAre("ItemGeneratorPopup"));

    Reload();
    EXPECT_EQ(Gold(), 4 * GoldFor(300));
    EXPECT_EQ(Get<ConsumableModel>().energy.Value(), 55);
    Get<PurchaseModel>().passStartTimes[static_cast<int>(PassEnum::Platinum)] = Clock::UtcNow();
    OpenAfter(0);
    EXPECT_THAT(Read("Platinum/GoldRate"), testing::EndsWith("x1.5/h"));
    Tap("ItemGeneratorPopup/Quick");
    EXPECT_EQ(Read("QuickView/Left"), "Left today for energy: 1");
}

TEST_F(GeneratorTest, AChartWithoutRatesLeavesTheDefaultsToTheFillTheQuickGenerationAndAnHourOfGold) {
    Json rows = Json::parse(Assets::Read("charts/RemoteConfigChart2.json"));
    // Works on the array inside the JSON value, because std::erase_if needs the container itself.
    std::erase_if(rows.get_ref<Json::array_t&>(),
                  [](const Json& row) { return row["configType"] == "ItemGenerateRewardInfo"; });
    Operator().PublishChart("RemoteConfigChart2", rows);
    Get<PlayerModel>().maxStage = 5;
    Get<ConsumableModel>().energy = 100;
    Get<QuestModel>().dailyPoint = 1;
    Get<QuestModel>().dailyQuestRewardList.clear();
    Save();
    // The chart and the changed models are read when the program starts, so both have to be in
    // place before this.
    Reload();

    // At stage 5: 4000 + 5 x 200 gold and 3000 + 5 x 600 experience an hour.
    OpenAfter(60.5);
    EXPECT_EQ(Read("Plain/GoldRate"), "5K/h");
    EXPECT_EQ(Read("Plain/ExpRate"), "6K/h");
    Tap("ItemGeneratorPopup/Claim");
    CloseRewards();
    EXPECT_EQ(Gold(), 5000);

    Tap("ItemGeneratorPopup/Quick");
    Tap("QuickView/Energy");
    CloseRewards();
    // A quick generation is worth five hours, here 5 x 5000.
    EXPECT_EQ(Gold(), 5000 + 25'000);
    Back();
    Back();

    // The first box of the day's quests holds two hours of gold.
    Tap("BattleTab/Quests");
    WaitForPopup("QuestPopup");
    Tap("QuestPopup/Box");
    CloseRewards();
    EXPECT_EQ(Gold(), 5000 + 25'000 + 10'000);
}

}  // namespace
}  // namespace ww
