#include "backend/models/consumable_model.h"
#include "backend/models/equipment_model.h"
#include "backend/models/player_model.h"
#include "data/setting/item_setting.h"
#include "data/setting/stage_setting.h"
#include "engine/async/signal_bus.h"
#include "engine/scene/prefab.h"
#include "engine/ui/rect_transform.h"
#include "lobby/rewards/reward_popup.h"
#include "lobby/system/loading_view.h"
#include "lobby/widgets/item_toast_popup.h"
#include "support/game_test.h"

namespace ww {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class RewardsTest : public GameTest {
protected:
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

    const struct {
        int count;
        float height, top;
    } cases[] = {{9, 669, 389.5f}, {4, 446, 278}, {5, 446, 278}, {24, 1338, 724}};
    for (const auto& [count, height, top] : cases) {
        ItemCounts items{{"qv_daily_1", 2}};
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
    Wait(2);
    EXPECT_THAT(pulses, IsEmpty());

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

TEST_F(RewardsTest, AFailedStageRewardLeavesTheErrorPopupInReach) {
    OpenFirstStagesReward();
    Operator().FailCall(BackEndOperation::Transaction, 500);
    Tap("StageRewardPopup/Receive");
    WaitForPopup("NetworkErrorPopup");
    EXPECT_FALSE(Get<LoadingView>().IsLoading());
    EXPECT_FALSE(Get<RewardPopup>().IsShown());
}

TEST_F(RewardsTest, TheToastListsHigherRanksFirstAndStaysInsideItsParent) {
    auto& toast = Prefab("lobby/item_toast").Instantiate<ItemToastPopup>(&Find("BattleTab"));
    toast.Show(0, "item_gold/9 item_dia/9 item_energy/9 item_exp/9 item_scroll_0/9 item_scroll_1/9");
    toast.Show(480, "item_scroll_1/1 item_mergePart_0/2 item_scroll_0/3 item_mergePart_6/4");
    Wait(0.3f);
    EXPECT_THAT(ReadAll("ItemToast"), ElementsAre("x4", "x2", "x1", "x3"));
    EXPECT_NEAR(RectTransform::Of(Find("ItemToast/Body")).ScreenRect().max.x, Device::Get().screenSize.x, 0.5f);
}

}  // namespace
}  // namespace ww
