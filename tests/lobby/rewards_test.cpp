/*
 * Drives the lobby with taps and signals to check how rewards are shown, claimed and saved. The
 * fixture signs in with one stage cleared, enters the lobby and records the pulses sent to the
 * currency bar. Some tests fire a RewardDictionarySignal straight at the popup; others press the
 * claiming buttons and follow the claim to the service. Those judge a saved claim after Restart,
 * when the models hold what was stored rather than what the screen had.
 */
#include "backend/models/consumable_model.h"
#include "backend/models/equipment_model.h"
#include "backend/models/player_model.h"
#include "backend/models/quest_model.h"
#include "data/setting/item_setting.h"
#include "data/setting/quest_setting.h"
#include "data/setting/stage_setting.h"
#include "engine/async/signal_bus.h"
#include "engine/scene/prefab.h"
#include "engine/scene/world.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/recycling_grid.h"
#include "lobby/rewards/reward_popup.h"
#include "lobby/system/loading_view.h"
#include "lobby/widgets/item_toast_popup.h"
#include "services/embedded/service_operator.h"
#include "support/game_test.h"

namespace ww {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class RewardsTest : public GameTest {
protected:
    // The highest stage has to be set before the lobby opens, since the lobby starts on it. With
    // 1, the stage at index 0 is cleared and the one on show, index 1, is not.
    RewardsTest() {
        SignIn();
        Get<PlayerModel>().maxStage = 1;
        EnterLobby();
        Get<SignalBus>().Subscribe<CurrencyBarEffectSignal>(
            &listener, [this](const CurrencyBarEffectSignal& signal) { pulses.push_back(signal.Type); });
    }

    void Show(const ItemCounts& items) { Get<SignalBus>().Fire(RewardDictionarySignal{items}); }
    void OpenFirstStagesReward() {
        Tap("StageSelector/Previous");
        Tap("RewardBox");
        WaitForPopup("StageRewardPopup");
    }

    Tracked listener;
    std::vector<CurrencyType> pulses;
};

TEST_F(RewardsTest, TheListGrowsByRowsOfFourAndEveryCellArrives) {
    Show({});
    EXPECT_FALSE(Get<RewardPopup>().IsShown());

    // A row is 223 high and the frame has at least two: 4 items fill one row yet get 446, 9 items
    // need three rows and get 669, 24 need six and get 1338. The top lies 55 above half the
    // height, as in 669 / 2 + 55 = 389.5.
    const struct {
        int count;
        float height, top;
    } cases[] = {{9, 669, 389.5f}, {4, 446, 278}, {5, 446, 278}, {24, 1338, 724}};
    for (const auto& [count, height, top] : cases) {
        ItemCounts items{{"qv_daily_1", 2}};
        // The first slot is taken by the product, so the loop adds count - 1 entries of the item
        // chart, and the popup gets as many cells as the case asks for.
        for (int i = 1; i < count; ++i) items.Add(Get<ItemSetting>().ItemDataDic.EntryAt(i).first, i);
        Show(items);
        Wait(0.4f);  // The next reward replaces this one in the middle of its entrance.
        const RectTransform& frame = RectTransform::Of(Find("RewardPopup/Frame"));
        EXPECT_EQ(frame.Size(), Vec2(860, height));
        EXPECT_EQ(frame.AnchoredPosition().y, top);
    }
    Wait(4);
    const auto cells = Find("RewardPopup/ItemList/Content").Children();
    ASSERT_EQ(cells.size(), 24u);
    for (const Ref<Object>& cell : cells) EXPECT_EQ(cell->LocalScale(), Vec2(1));
}

TEST_F(RewardsTest, OneCurrencyFliesIntoTheBar) {
    // With several currencies in one reward, gold goes before diamonds and diamonds before energy,
    // even when listed later. A scroll is no currency, so nothing flies.
    const std::pair<ItemCounts, std::optional<CurrencyType>> cases[] = {
        {{{"item_dia", 5}, {"item_gold", 5}}, CurrencyType::Gold},
        {{{"item_energy", 5}, {"item_dia", 5}}, CurrencyType::Dia},
        {{{"item_energy", 5}}, CurrencyType::Energy},
        {{{"item_scroll_0", 1}}, std::nullopt}};
    for (const auto& [items, currency] : cases) {
        Show(items);
        Tap("RewardPopup/Panel");
        EXPECT_FALSE(Get<RewardPopup>().IsShown());
        Wait(2);
        // Of ten icons, the last hides the group instead.
        EXPECT_EQ(std::exchange(pulses, {}), currency ? std::vector(9, *currency) : std::vector<CurrencyType>());
        EXPECT_FALSE(Get<RewardPopup>().Self().GetInChildren<UiComponent>());
    }
}

TEST_F(RewardsTest, ANewRewardEndsTheFlightAndARevealCanHideThePopup) {
    Show({{"item_gold", 5}});
    Tap("RewardPopup/Panel");
    Wait(0.3f);
    EXPECT_TRUE(TryFind("FlyingGold"));
    Show({{"item_dia", 7}});
    EXPECT_FALSE(TryFind("FlyingGold"));
    // An icon of the ended flight would have reached the bar by now. The diamonds cannot pulse it
    // either, as their popup has not been dismissed.
    Wait(2);
    EXPECT_THAT(pulses, IsEmpty());

    // False takes the popup away so that the lobby beneath can be pressed; true brings it back
    // with the same items, hence the x7 of the last Show.
    Get<SignalBus>().Fire(RewardHideSignal{false});
    EXPECT_TRUE(Reachable(Find("BattleButton")));
    Get<SignalBus>().Fire(RewardHideSignal{true});
    EXPECT_THAT(ReadAll("RewardPopup/ItemList"), ElementsAre("x7"));
}

TEST_F(RewardsTest, AClearedStagePaysItsWholeRewardOnce) {
    Tap("RewardBox");
    WaitForPopup("StageRewardPopup");
    EXPECT_FALSE(TryFind("StageRewardPopup/Receive")) << "the highest stage is not cleared yet";
    Tap("StageRewardPopup/Close");

    // Entries are parted by spaces, and each is an item id, a slash and a count. Two belts and
    // three random pieces make the five pieces that are expected after the claim.
    Get<StageSetting>().stageRewardList[0] = "item_dia/100 item_belt_1/2 item_random_equipment_1/3";
    const int dia = Get<ConsumableModel>().dia.Value();
    const size_t pieces = Get<EquipmentModel>().equipmentList.size();
    OpenFirstStagesReward();
    EXPECT_THAT(ReadAll("StageRewardPopup/Items"), ElementsAre("x100", "x2", "x3"));
    Tap("StageRewardPopup/Receive");
    Tap("RewardPopup/Panel");
    EXPECT_FALSE(TryFind("StageRewardPopup/Receive"));
    EXPECT_FALSE(TryFind("RewardBox/Noti/RedDot"));
    EXPECT_TRUE(TryFind("RewardBox/Taken"));

    Restart();
    EnterLobby();
    EXPECT_EQ(Get<ConsumableModel>().dia.Value(), dia + 100);
    EXPECT_EQ(Get<EquipmentModel>().equipmentList.size(), pieces + 5);
    OpenFirstStagesReward();
    EXPECT_EQ(Read("StageRewardPopup/Why"), "You have taken this reward.");
}

TEST_F(RewardsTest, AStageThatTheChartGivesNoRewardSaysSoInItsBox) {
    // A chart from the service that ends before the last stages.
    Get<StageSetting>().stageRewardList.clear();
    OpenFirstStagesReward();
    EXPECT_THAT(ReadAll("StageRewardPopup/Items"), IsEmpty());
    EXPECT_FALSE(TryFind("StageRewardPopup/Receive"));
    EXPECT_EQ(Read("StageRewardPopup/Why"), "This reward could not be read from the service.");
}

TEST_F(RewardsTest, ADailyQuestBoxThatTheChartGivesNoRewardSaysSoWhenTapped) {
    // A chart from the service that ends before the last boxes; of these, the third is reached and the fourth not.
    Get<QuestSetting>().dailyRewardList.resize(2);
    QuestModel& quest = Get<QuestModel>();
    // Fifty points reach the third box, index 2, and an empty claim list leaves it untaken. Box 1
    // still has its reward and keeps its red dot.
    quest.dailyPoint = 50;
    quest.dailyQuestRewardList.clear();
    const int dia = Get<ConsumableModel>().dia.Value();
    Tap("BattleTab/Quests");
    WaitForPopup("QuestPopup");
    EXPECT_TRUE(TryFind("QuestPopup/Box[1]/RedDot"));
    EXPECT_FALSE(TryFind("QuestPopup/Box[2]/RedDot")) << "a box that cannot be opened is not offered";
    for (const char* box : {"QuestPopup/Box[2]", "QuestPopup/Box[3]"}) {
        // Older messages are drained first, so that the list checked below holds this tap's alone.
        TakeMessages();
        Tap(box);
        Settle();
        EXPECT_THAT(TakeMessages(), ElementsAre("system_RewardUnreadable")) << box;
        EXPECT_EQ(Read("SystemPopup"), "This reward could not be read from the service.");
        EXPECT_FALSE(TryFind("QuestPopup/Preview")) << box;
        EXPECT_FALSE(TryFind("RewardPopup/Panel")) << box;
    }
    EXPECT_THAT(quest.dailyQuestRewardList, IsEmpty());
    EXPECT_EQ(Get<ConsumableModel>().dia.Value(), dia);
}

TEST_F(RewardsTest, AFailedStageRewardLeavesTheErrorPopupInReach) {
    OpenFirstStagesReward();
    Operator().FailCall(BackEndOperation::Transaction, 500);
    Tap("StageRewardPopup/Receive");
    WaitForPopup("NetworkErrorPopup");
    EXPECT_FALSE(Get<LoadingView>().IsLoading());
    EXPECT_FALSE(Get<RewardPopup>().IsShown());
}

// Runs four ways of claiming against six failures, then each way once against a slow service. Each
// combination begins with a restart, so that it does not build on the screens of the one before.
TEST_F(RewardsTest, AClaimIsShownOnlyOnceSavedAndAFailureLeavesTheErrorPopupInReach) {
    using Op = BackEndOperation;
    const auto points = [&](DailyQuestType type) { return Get<QuestSetting>().dailyQuestInfoDic.At(type).rewardCount; };
    // Marks every quest as claimed, then gives the finished ones exactly their goal, so that those
    // alone can be claimed. With the points at 0, the total after a claim equals the sum of their
    // rewards. Saving puts this state on the service.
    const auto finishQuests = [&](std::initializer_list<DailyQuestType> finished) {
        QuestModel& quest = Get<QuestModel>();
        for (const DailyQuestType type : EnumValues<DailyQuestType>())
            quest.dailyQuestDic.Set(type, QuestModel::kClaimed);
        for (const DailyQuestType type : finished)
            quest.dailyQuestDic.Set(type, Get<QuestSetting>().dailyQuestInfoDic.At(type).goalValue);
        quest.dailyPoint = 0;
        Save();
        Tap("BattleTab/Quests");
        WaitForPopup("QuestPopup");
    };
    struct Road {
        const char* name;
        /// Takes the lobby to where the press is made.
        std::function<void()> open;
        const char* press;
        Op write;
        /// The claim as the models have it after a reload.
        std::function<bool()> isSaved;
        bool showsReward;
    };
    const std::vector<Road> roads = {
        {"a daily quest's claim", [&] { finishQuests({DailyQuestType::Login}); }, "DailyList/Action", Op::UpdateRow,
         [&] { return Get<QuestModel>().dailyPoint == points(DailyQuestType::Login); }, true},
        {"a claim of all",
         [&] {
             finishQuests({DailyQuestType::Login, DailyQuestType::MainStagePlay});
         },
         "QuestPopup/ReceiveAll", Op::UpdateRow,
         [&] {
             return Get<QuestModel>().dailyPoint ==
                    points(DailyQuestType::Login) + points(DailyQuestType::MainStagePlay);
         },
         false},
        {"an attendance box",
         [&] {
             Get<PlayerModel>().attendCount = 3;
             Save();
             Tap("BattleTab/Attendance");
             WaitForPopup("DailyAttendancePopup");
         },
         "DailyAttendancePopup/Box", Op::Transaction, [&] { return Get<PlayerModel>().attendRewardedList.at(0); },
         true},
        {"an equipment reset",
         [&] {
             Get<EquipmentModel>().equipmentList = {
                 MakeEquipment({"item_Weapon_4", ItemRank::Epic3, EquipmentParts::Weapon, 4})};
             Save();
             Tap("TabStrip/Equipment");
             Step(2);
             Tap(*Find<RecyclingGrid>("EquipmentTab/Pieces").Cells().at(0));
             WaitForPopup("EquipmentPopup");
             Tap("EquipmentPopup/Reset");
             Wait(0.3f);
         },
         "ResetPopup/Confirm", Op::Transaction, [&] { return Get<EquipmentModel>().equipmentList.at(0)->level == 1; },
         true},
    };
    struct Failure {
        const char* name;
        // Called with true before the press. The call with false comes only for failures that lead
        // to the notice, which last until they are lifted; the others do nothing on it.
        std::function<void(Op, bool)> fail;
        /// The start-up screen's notice, rather than the network-error popup.
        bool leadsToNotice = false;
    };
    const std::vector<Failure> failures = {
        {"a bad request", [&](Op write, bool on) { on ? Operator().FailCall(write, 400) : void(); }},
        {"a failing service", [&](Op write, bool on) { on ? Operator().FailCall(write, 500) : void(); }},
        {"no answer", [&](Op write, bool on) { on ? Operator().FailCall(write, 0) : void(); }},
        {"an ended sign-in", [&](Op, bool on) { on ? Operator().ExpireTokens() : void(); }},
        {"a block", [&](Op, bool on) { on ? Operator().Block(kNickname, "cheating") : Operator().Unblock(kNickname); },
         true},
        {"maintenance", [&](Op, bool on) { Operator().SetMaintenance(on); }, true},
    };
    const auto enter = [&](const Road& road) {
        Restart();
        SignIn();
        EnterLobby();
        road.open();
        TakeMessages();
    };
    // Signs in without entering the lobby: the models are read again, and no lobby screen gets to
    // change them before the check.
    const auto reload = [&] {
        Restart();
        SignIn();
    };
    for (const Road& road : roads) {
        for (const Failure& failure : failures) {
            SCOPED_TRACE(fmt::format("{} after {}", road.name, failure.name));
            enter(road);
            // Set only now, because opening the road may itself save, and that save must succeed.
            failure.fail(road.write, true);
            Tap(road.press);
            Step(3);
            EXPECT_FALSE(TryFind("RewardPopup/Panel")) << "shown before it was saved";
            if (failure.leadsToNotice) {
                WaitForScene("Splash");
                WaitForPopup("LoginFailPopup");
                // Has to be lifted before the reload, which could not sign in under a block or
                // maintenance.
                failure.fail(road.write, false);
            } else {
                WaitForPopup("NetworkErrorPopup");
                EXPECT_TRUE(Reachable(Find("NetworkErrorPopup/Retry")));
                EXPECT_LE(TakeMessages().size(), 1u);
                Wait(1);
                EXPECT_FALSE(TryFind("RewardPopup/Panel"));
            }
            reload();
            EXPECT_FALSE(road.isSaved()) << "the service holds it";
        }

        SCOPED_TRACE(fmt::format("{}, slowly answered", road.name));
        enter(road);
        // The answer takes two seconds, and meanwhile the player taps again and presses back.
        // Neither may bring the reward forward or claim twice: the quest roads compare points for
        // equality, so a doubled claim would fail them.
        Operator().SetLatency(std::chrono::seconds(2));
        const Vec2 point = Find(road.press).Position();
        Tap(road.press);
        TapAt(point);
        Back();
        Wait(1);
        EXPECT_FALSE(TryFind("RewardPopup/Panel")) << "shown before it was saved";
        Operator().SetLatency({});
        Settle();
        Wait(0.5f);
        EXPECT_EQ(bool(TryFind("RewardPopup/Panel")), road.showsReward);
        reload();
        EXPECT_TRUE(road.isSaved());
    }
}

TEST_F(RewardsTest, TheToastListsHigherRanksFirstAndStaysInsideItsParent) {
    auto& toast = Prefab("lobby/item_toast").Instantiate<ItemToastPopup>(&Find("BattleTab"));
    toast.Show(0, "item_gold/9 item_dia/9 item_energy/9 item_exp/9 item_scroll_0/9 item_scroll_1/9");
    // The second call replaces the first, so none of the x9 entries remain. The counts 1 to 4
    // follow the order of the input, which makes the sorting visible: the two parts come first,
    // item_mergePart_6 ahead of item_mergePart_0, then the scrolls.
    toast.Show(480, "item_scroll_1/1 item_mergePart_0/2 item_scroll_0/3 item_mergePart_6/4");
    Wait(0.3f);
    EXPECT_THAT(ReadAll("ItemToast"), ElementsAre("x4", "x2", "x1", "x3"));
    // Placed at 480, the body is kept from passing the edge: its right side meets the screen's.
    EXPECT_NEAR(RectTransform::Of(Find("ItemToast/Body")).ScreenRect().max.x, Device::Get().screenSize.x, 0.5f);
}

}  // namespace
}  // namespace ww
