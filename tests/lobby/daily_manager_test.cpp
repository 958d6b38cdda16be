#include "backend/models/daily_model.h"
#include "backend/models/player_model.h"
#include "backend/models/purchase_model.h"
#include "backend/models/quest_model.h"
#include "data/setting/store_setting.h"
#include "lobby/daily/daily_manager.h"
#include "lobby/system/loading_view.h"
#include "support/game_test.h"

namespace ww {
namespace {

class DailyManagerTest : public GameTest {
protected:
    DailyManagerTest() { EnterLobby(); }

    void UseUpTheDay() {
        Get<DailyModel>().dailyGoldDungeonCount = 2;
        Get<DailyModel>().dailyShopItemList.at(0).isSold = true;
        Get<PurchaseModel>().packageBuyCount.Set("qv_daily_0", 1);
        Get<QuestModel>().dailyPoint = 40;
        Save();
    }
    /// Of the four things that `UseUpTheDay` uses.
    int CountRenewed() {
        return (Get<DailyModel>().dailyGoldDungeonCount.Value() == 0) +
               !Get<DailyModel>().dailyShopItemList.at(0).isSold +
               (Get<PurchaseModel>().packageBuyCount.ValueOr("qv_daily_0") == 0) + (Get<QuestModel>().dailyPoint == 0);
    }
    void Reload() {
        Settle();
        Restart();
        SignIn();
    }
};

TEST_F(DailyManagerTest, TheDayTurnsOnceWhateverTheAttendance) {
    UseUpTheDay();
    Get<PlayerModel>().lastAttendTime = {};
    EXPECT_TRUE(Get<DailyManager>().CheckCanReceive());
    EXPECT_EQ(CountRenewed(), 0);

    // Claimed just after midnight, before anything has looked at the date.
    SkipTime(TimeSpan::FromHours(15.1));
    Get<PlayerModel>().lastAttendTime = Clock::UtcNow();
    Tap("StageSelector/Next");
    EXPECT_FALSE(Get<DailyManager>().CheckCanReceive());
    Reload();
    EXPECT_EQ(CountRenewed(), 4);
    EXPECT_EQ(Get<QuestModel>().achievementDic.At(AchievementType::Login).value, 2);
}

TEST_F(DailyManagerTest, AFailedResetSavesNoneOfIt) {
    UseUpTheDay();
    SkipTime(TimeSpan::FromDays(1));
    Operator().FailCall(BackEndOperation::Transaction, 500);
    Get<DailyManager>().CheckCanReceive();
    EXPECT_TRUE(Get<LoadingView>().IsLoading());
    WaitForPopup("NetworkErrorPopup");
    EXPECT_FALSE(Get<LoadingView>().IsLoading());
    Reload();
    EXPECT_EQ(CountRenewed(), 0);
}

TEST_F(DailyManagerTest, TheShopDrawsEachSlotFromItsOwnList) {
    auto& store = Get<StoreSetting>();
    store.dailyShopItemTypeList = {ItemType::Scroll, ItemType::Dia, ItemType::Equipment};
    store.dailyShopScrollList = {{"item_scroll_2", 70}};
    store.dailyShopEquipmentList = {{"item_belt_1", 900}};
    store.dailyShopRateScrollCountDic = {{3, 0}, {8, 1}};
    store.dailyShopRateDiscountRateDic = {{20, 1}, {50, 0}};
    Get<DailyManager>().RefillDailyShop();
    EXPECT_THAT(Get<DailyModel>().dailyShopItemList,
                testing::ElementsAre(DailyShopInfo{"item_scroll_2", 8, 70, 20}, DailyShopInfo{},
                                     DailyShopInfo{"item_belt_1", 1, 900, 20}));

    store.dailyShopItemTypeList = {ItemType::Gold};
    EXPECT_THROW(Get<DailyManager>().RefillDailyShop(), Error);
}

}  // namespace
}  // namespace ww
