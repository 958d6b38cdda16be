/*
 * Checks when the lobby's day, week and month turn, what a turn renews, and that a failed turn
 * saves nothing. The fixture spends some of a day's allowances, the clock is moved on, and a
 * restart with a sign-in then reads the stored state without turning the day itself. The longest
 * test runs a table of actions that meet midnight in an open lobby and looks at which day they
 * were counted for. The others cover attendance, a failed save, package limits and the draw of
 * shop goods. Models belong to one run of the program, so they have to be fetched again after a
 * restart.
 */
#include "backend/items/item_data_manager.h"
#include "backend/models/consumable_model.h"
#include "backend/models/daily_model.h"
#include "backend/models/equipment_model.h"
#include "backend/models/player_model.h"
#include "backend/models/purchase_model.h"
#include "backend/models/quest_model.h"
#include "data/setting/quest_setting.h"
#include "data/setting/store_setting.h"
#include "engine/text/localized_text.h"
#include "engine/ui/recycling_grid.h"
#include "lobby/daily/daily_manager.h"
#include "lobby/system/loading_view.h"
#include "support/game_test.h"

namespace ww {
namespace {

class DailyManagerTest : public GameTest {
protected:
    // Entering the lobby turns the first day, which fills the daily shop. UseUpTheDay and
    // CountRenewed rely on that, as at(0) throws on an empty list.
    DailyManagerTest() { EnterLobby(); }

    // Marks one thing in each of four places a new day renews: a dungeon count, a sold shop slot,
    // a daily package and the quest points. The save puts the marks in the stored state, so a
    // later restart loads them unless a turn has replaced them.
    void UseUpTheDay() {
        Get<DailyModel>().dailyGoldDungeonCount = 2;
        Get<DailyModel>().dailyShopItemList.at(0).isSold = true;
        Get<PurchaseModel>().packageBuyCount.Set("qv_daily_0", 1);
        Get<QuestModel>().dailyPoint = 40;
        Save();
    }
    /// Of the four things that `UseUpTheDay` uses.
    int CountRenewed() {
        // The four conditions add up as 0 or 1. A sum of 4 means the whole turn went through and 0
        // that none of it did; anything between would be a turn saved in part.
        return (Get<DailyModel>().dailyGoldDungeonCount.Value() == 0) +
               !Get<DailyModel>().dailyShopItemList.at(0).isSold +
               (Get<PurchaseModel>().packageBuyCount.ValueOr("qv_daily_0") == 0) + (Get<QuestModel>().dailyPoint == 0);
    }
    // Settles first so that writes under way can finish, then signs in without entering the lobby.
    // Entering would turn the day, and the checks would then see that turn and not what had been
    // stored.
    void Reload() {
        Settle();
        Restart();
        SignIn();
    }
};

TEST_F(DailyManagerTest, TheDayTurnsOnceWhateverTheAttendance) {
    UseUpTheDay();
    // An empty attendance time makes the reward claimable again on a day that has already turned.
    // The check has to say yes and still leave the four marks alone.
    Get<PlayerModel>().lastAttendTime = {};
    EXPECT_TRUE(Get<DailyManager>().CheckCanReceive());
    EXPECT_EQ(CountRenewed(), 0);

    // Claimed just after midnight, before anything has looked at the date.
    SkipTime(TimeSpan::FromHours(15.1));
    // The opposite case: attendance already carries the new date while the day has not turned. If
    // the turn hung on the attendance time, it would be skipped here and the count below would
    // stay at 0.
    Get<PlayerModel>().lastAttendTime = Clock::UtcNow();
    Tap("StageSelector/Next");
    EXPECT_FALSE(Get<DailyManager>().CheckCanReceive());
    Reload();
    EXPECT_EQ(CountRenewed(), 4);
    // One login for the first day and one for the second. A second turn on the same day would make
    // it 3.
    EXPECT_EQ(Get<QuestModel>().achievementDic.At(AchievementType::Login).value, 2);
}

TEST_F(DailyManagerTest, AFailedResetSavesNoneOfIt) {
    UseUpTheDay();
    SkipTime(TimeSpan::FromDays(1));
    // Set before the check, because the check is what starts the new day's save, and that save has
    // to be the call that fails.
    Operator().FailCall(BackEndOperation::Transaction, 500);
    Get<DailyManager>().CheckCanReceive();
    EXPECT_TRUE(Get<LoadingView>().IsLoading());
    WaitForPopup("NetworkErrorPopup");
    EXPECT_FALSE(Get<LoadingView>().IsLoading());
    // The player has changed nothing.
    EXPECT_EQ(Find<LocalizedText>("NetworkErrorPopup/Message").Key().entry, "NetworkErrorPopup_NewDay");
    Reload();
    // The marks are all still there after the restart. Signing in does not turn the day, so 0
    // shows that the failed save stored no part of the turn.
    EXPECT_EQ(CountRenewed(), 0);
}

TEST_F(DailyManagerTest, WhatIsTakenJustAfterMidnightInALobbyOpenedBeforeCountsForTheNewDay) {
    // Each program has models of its own.
    const auto daily = [this]() -> DailyModel& { return Get<DailyModel>(); };
    const auto plays = [this](DailyQuestType type) { return Get<QuestModel>().dailyQuestDic.At(type); };
    const auto openGenerator = [this] {
        Tap("BattleTab/Generator");
        WaitForPopup("ItemGeneratorPopup");
    };
    // Adds a failure and returns instead of ending the test, so the remaining rows still run. It
    // suits buttons that are hidden once a day's allowance is spent, which is how a turn that did
    // not happen would show itself.
    const auto tapIfShown = [this](std::string_view path) {
        if (!TryFind(path)) return ADD_FAILURE() << path << " is not shown";
        Tap(path);
    };
    const auto maxCount = [this](const char* package) {
        return Get<StoreSetting>().GetStoreCellInfoOrNull(package)->purchaseMaxCount;
    };
    const auto bought = [this](const char* package) { return Get<PurchaseModel>().packageBuyCount.ValueOr(package); };
    const auto openStore = [this] {
        Tap("TabStrip/Store");
        Wait(0.5f);
    };
    const auto shopIds = [this] {
        std::vector<std::string> ids;
        for (const DailyShopInfo& slot : Get<DailyModel>().dailyShopItemList) ids.push_back(slot.itemId);
        return ids;
    };
    // Filled by the shop row's take step and read by its expect step, with a restart between them,
    // so it has to live outside both.
    std::vector<std::string> shownShop;
    const auto expectBattle = [this] {
        Wait(2);
        EXPECT_EQ(World::Current().SceneName(), "V2");
    };
    // One row per action. prepare runs in the lobby at 23:59, take at 00:01 in that same lobby,
    // and expect after a restart. Where prepare spends yesterday's allowance, a result of 1 means
    // the count went back to 0 before the action was added: for the gold dungeon 2, then 0, then
    // 1. Had the turn come after the action, it would have wiped it and left 0.
    const struct {
        const char* name;
        std::function<void()> prepare, take, expect;
    } takings[] = {
        {"a battle", [] {},
         [&] {
             Tap("BattleButton");
             expectBattle();
         },
         [&] { EXPECT_EQ(plays(DailyQuestType::MainStagePlay), 1); }},
        {"the gold dungeon, with both of yesterday's entries used", [&] { daily().dailyGoldDungeonCount = 2; },
         [&] {
             Tap("TabStrip/Content");
             Tap("ContentCell");
             WaitForPopup("ContentPopup");
             Tap("ContentPopup/Enter");
             expectBattle();
         },
         [&] {
             EXPECT_EQ(daily().dailyGoldDungeonCount.Value(), 1);
             EXPECT_EQ(plays(DailyQuestType::GoldDungeonPlay), 1);
         }},
        {"a generator claim",
         [this] {
             PlayerModel& player = Get<PlayerModel>();
             // Two hours of filling is enough for a claim. Both times are moved back together, so
             // the fill starts from one moment.
             player.generatorReceivedTime = player.generatorCheckedTime = Clock::UtcNow() - TimeSpan::FromHours(2);
         },
         [&] {
             openGenerator();
             Tap("ItemGeneratorPopup/Claim");
         },
         [&] { EXPECT_EQ(plays(DailyQuestType::ItemGeneratorClaim), 1); }},
        {"the free diamonds, with yesterday's used up", [&] { daily().dailyDiaCount = 3; },
         [this] {
             Tap("TabStrip/Store");
             Wait(0.5f);
             Tap("DailyShop/FreeDia");
         },
         [&] { EXPECT_EQ(daily().dailyDiaCount.Value(), 1); }},
        {"energy for diamonds, with yesterday's used up",
         [&] {
             daily().dailyDiaEnergyCount = 3;
             Get<ConsumableModel>().dia = 100;
         },
         [this] {
             Tap("CurrencyBar/Energy");
             WaitForPopup("EnergyPurchasePopup");
             Tap("EnergyPurchasePopup/Dia/Buy");
         },
         [&] { EXPECT_EQ(daily().dailyDiaEnergyCount.Value(), 1); }},
        {"a quick generation, with yesterday's used up", [&] { daily().dailyQuickGenerateCount = 3; },
         [&] {
             openGenerator();
             // With three uses on record these buttons would be missing, so finding them already
             // shows that the popup was opened on the new day's count.
             tapIfShown("ItemGeneratorPopup/Quick");
             tapIfShown("QuickView/Energy");
         },
         [&] {
             EXPECT_EQ(daily().dailyQuickGenerateCount.Value(), 1);
             EXPECT_EQ(plays(DailyQuestType::QuickGenerate), 1);
         }},
        {"an equipment level-up",
         [this] {
             std::vector<EquipmentPtr>& owned = Get<EquipmentModel>().equipmentList;
             // Leaves a single piece, so that the first cell of the grid is certain to be the one
             // with gold and scrolls to rise.
             owned.clear();
             owned.push_back(MakeEquipment({"item_Weapon_0", ItemRank::Common, EquipmentParts::Weapon, 1}));
             Get<ConsumableModel>().gold = 100'000;
             Get<ItemDataManager>().AddItemValue("item_scroll_0", 50);
         },
         [this] {
             Tap("TabStrip/Equipment");
             Step(2);
             Tap(*Find<RecyclingGrid>("EquipmentTab/Pieces").Cells().at(0));
             WaitForPopup("EquipmentPopup");
             Tap("EquipmentPopup/LevelUp");
             // Closing the popup is what writes the level-up, so the row must go back before the
             // loop restarts the program.
             Back();
         },
         [&] { EXPECT_EQ(plays(DailyQuestType::UpgradeEquipment), 1); }},
        {"a draw", [this] { Get<ConsumableModel>().dia = 10'000; },
         [&] {
             openStore();
             Tap("Gacha/One");
             Settle();
         },
         [&] { EXPECT_EQ(plays(DailyQuestType::GachaEquipment), 1); }},
        {"the daily quests' claim, in a list shown the day before",
         [this] {
             // Brings yesterday's quest to its goal, so the open list has something to claim when
             // midnight passes.
             Get<QuestModel>().dailyQuestDic.At(DailyQuestType::MainStagePlay) =
                 Get<QuestSetting>().dailyQuestInfoDic.At(DailyQuestType::MainStagePlay).goalValue;
             Tap("BattleTab/Quests");
             WaitForPopup("QuestPopup");
         },
         [&] {
             // The message is taken inside this step because the loop expects none to be left
             // after it. The shop row does the same.
             Tap("QuestPopup/ReceiveAll");
             // Nothing of yesterday's is taken: the list shows today's quests.
             EXPECT_THAT(TakeMessages(), testing::ElementsAre("system_Quest_NewDay"));
             EXPECT_EQ(plays(DailyQuestType::MainStagePlay), 0);
             // The turn itself counts as the new day's login, so this quest stands at 1 while the
             // others start from 0.
             EXPECT_EQ(plays(DailyQuestType::Login), 1);
         },
         [&] {
             EXPECT_EQ(plays(DailyQuestType::MainStagePlay), 0);
             EXPECT_EQ(Get<QuestModel>().dailyPoint, 0);
         }},
        {"a daily-shop purchase, in a shop shown the day before",
         [&] {
             Get<ConsumableModel>().dia = 10'000;
             Get<ConsumableModel>().gold = 100'000;
             openStore();
         },
         [&] {
             Tap("DailyShop/Offer[0]");
             // Nothing is bought, and the shop shows the new day's goods.
             EXPECT_THAT(TakeMessages(), testing::ElementsAre("system_Shop_NewDay"));
             EXPECT_FALSE(daily().dailyShopItemList.at(0).isSold);
             // Remembers the goods drawn by the turn. Finding the same ids after the restart shows
             // that the draw was saved and not made again.
             shownShop = shopIds();
         },
         [&] {
             EXPECT_EQ(shopIds(), shownShop);
             EXPECT_FALSE(daily().dailyShopItemList.at(0).isSold);
             EXPECT_EQ(plays(DailyQuestType::DailyShop), 0);
         }},
        {"the free package, with yesterday's taken", [&] { Get<PurchaseModel>().packageBuyCount.Set("qv_daily_0", 1); },
         [this] {
             // The count is 1 before and after, so it is read together with the loop's date check:
             // the day has turned, which puts the count at 0, and the purchase brings it back to
             // 1.
             Tap("BattleTab/Packs");
             WaitForPopup("PackagePopup");
             Tap("PackagePopup/Package[0]/Buy");
         },
         [&] { EXPECT_EQ(bought("qv_daily_0"), 1); }},
        {"a package ordered the day before, with its last one of that day",
         [&] {
             // One purchase short of the limit, so the order can be opened before midnight.
             // Confirmed after it, the purchase must stand as 1 of the new day and not fill up the
             // old day's limit.
             Get<PurchaseModel>().packageBuyCount.Set("qv_daily_1", maxCount("qv_daily_1") - 1);
             Tap("BattleTab/Packs");
             WaitForPopup("PackagePopup");
             Tap("PackagePopup/Package[1]/Buy");
         },
         [this] { Tap("Purchase/Confirm"); }, [&] { EXPECT_EQ(bought("qv_daily_1"), 1); }},
    };
    for (const auto& [name, prepare, take, expect] : takings) {
        SCOPED_TRACE(name);
        Restart();
        SignIn();
        // Taken from the current date, so the rows move through the calendar a day at a time: the
        // first runs from 23:59 on 11 March to 00:01 on 12 March, the next from 23:59 on 12 March
        // to 00:01 on 13 March.
        const DateTime midnight = Clock::UtcNow().Date() + TimeSpan::FromDays(1);
        SkipTime(midnight - TimeSpan::FromMinutes(1) - Clock::UtcNow());
        AtTopLevel();
        Get<PlayerModel>().maxStage = 3;
        Get<ConsumableModel>().energy = 30;
        // The lobby is opened the day before, and turns that day.
        EnterLobby();
        prepare();
        Save();
        SkipTime(TimeSpan::FromMinutes(2));
        // Drops whatever opening the lobby and preparing have shown, so the check after the action
        // sees that action's messages alone.
        TakeMessages();
        take();
        EXPECT_THAT(TakeMessages(), testing::IsEmpty());
        Reload();
        // Shows that the turn was saved under the new date, whatever the row's own counts say.
        EXPECT_EQ(Get<QuestModel>().lastQuestResetTime.Date().ToIso(), midnight.ToIso());
        expect();
    }
}

TEST_F(DailyManagerTest, EachPackageLimitLiftsOnceWhenItsPeriodTurns) {
    // A moment to move to and which limits must lift on the way there from the turn before. The
    // moments have to ascend, as the clock is moved by the difference.
    struct Turn {
        DateTime at;
        bool daily, weekly, monthly;
    };
    // The calendar begins on Wednesday 11 March 2026; 28 December 2026 is a Monday.
    const Turn turns[] = {
        {{2026, 3, 12, 10}, true, false, false},                                         // the next day
        {{2026, 3, 16, 10}, true, true, false},                                          // a Monday
        {{2026, 4, 1, 10}, true, true, true},                                            // a new month, in a new week
        {{2026, 12, 31, 10}, true, true, true},  {{2027, 1, 1, 10}, true, false, true},  // a new year, in the same week
    };
    const auto useUp = [&] {
        for (const char* id : {"qv_daily_0", "qv_weekly_0", "qv_monthly_0"})
            Get<PurchaseModel>().packageBuyCount.Set(id, 1);
        Save();
    };
    // useUp sets the count to 1, so a 0 can only come from a turn.
    const auto lifted = [&](const char* id) { return Get<PurchaseModel>().packageBuyCount.ValueOr(id) == 0; };
    const auto enterLobby = [&] {
        Settle();
        Restart();
        EnterLobby();
    };
    // Takes the three answers apart from the turn, so the same turn can name the day in a failure
    // message while nothing is expected to lift.
    const auto expectLifted = [&](const Turn& turn, bool daily, bool weekly, bool monthly) {
        EXPECT_EQ(lifted("qv_daily_0"), daily) << turn.at.ToIso();
        EXPECT_EQ(lifted("qv_weekly_0"), weekly) << turn.at.ToIso();
        EXPECT_EQ(lifted("qv_monthly_0"), monthly) << turn.at.ToIso();
    };

    // Starts the week and the month on the first day. Without this the first turn could not show
    // that a mere change of day leaves both limits in place.
    Get<PurchaseModel>().weeklypackageResetTime = Get<PurchaseModel>().monthlypackageResetTime = Clock::UtcNow();
    for (const Turn& turn : turns) {
        useUp();
        SkipTime(turn.at - Clock::UtcNow());
        enterLobby();
        expectLifted(turn, turn.daily, turn.weekly, turn.monthly);
        // Saved, and not lifted a second time on the same day.
        Reload();
        expectLifted(turn, turn.daily, turn.weekly, turn.monthly);
        // Uses the limits up again on the same day. The lobby entry that follows must lift none of
        // them, since their periods have already turned.
        useUp();
        enterLobby();
        expectLifted(turn, false, false, false);
    }
}

TEST_F(DailyManagerTest, TheShopDrawsEachSlotFromItsOwnList) {
    auto& store = Get<StoreSetting>();
    store.dailyShopItemTypeList = {ItemType::Scroll, ItemType::Dia, ItemType::Equipment};
    store.dailyShopScrollList = {{"item_scroll_2", 70}};
    store.dailyShopEquipmentList = {{"item_belt_1", 900}};
    // One-entry lists and weights of 0 and 1 take chance out of the draw: the count is 8 and never
    // 3, the discount 20 and never 50. The slots follow the order of the type list. The diamond
    // slot comes out as a default entry, and the equipment slot has a count of 1 without using the
    // scroll counts. 70 and 900 are kept as listed, with the discount beside them.
    store.dailyShopRateScrollCountDic = {{3, 0}, {8, 1}};
    store.dailyShopRateDiscountRateDic = {{20, 1}, {50, 0}};
    Get<DailyManager>().RefillDailyShop();
    EXPECT_THAT(Get<DailyModel>().dailyShopItemList,
                testing::ElementsAre(DailyShopInfo{"item_scroll_2", 8, 70, 20}, DailyShopInfo{},
                                     DailyShopInfo{"item_belt_1", 1, 900, 20}));

    store.dailyShopItemTypeList = {ItemType::Gold};
    // Gold has no list to draw from, so a setting that asks for it is refused with an error and
    // not filled with an empty slot.
    EXPECT_THROW(Get<DailyManager>().RefillDailyShop(), Error);
}

}  // namespace
}  // namespace ww
