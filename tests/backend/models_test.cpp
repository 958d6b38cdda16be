/*
 * Tests the table models alone, with no service behind them. Rows are written as plain JSON,
 * turned into the service's typed form, read with SyncWithRow and given back by GetParam. The
 * purchase rules take the current time as an argument, so their limits can be tried to the second.
 */
#include "backend/tables/default_config.h"
#include "services/client/typed_value.h"
#include "support/world_test.h"

namespace ww {
namespace {

using Models = WorldTest;

Json Stored(const char* plain) {
    return TypedRow(Json::parse(plain));
}

TEST_F(Models, EveryColumnIsReadAndWrittenInItsStoredFormInAnyTimeZone) {
    // An offset of nine hours would show up in the times below if reading or writing went through
    // local time.
    Clock::SetZoneOffset(TimeSpan::FromHours(9));
    // The comparison is made on dumped text, so the order of keys and the kind of each value
    // count: exp is a number held in a string, level a plain number. The purchase table writes its
    // times in ISO form, the player and quest tables month first.
    const Json rows = Json::parse(R"({
        "player": {"maxStage": 3, "stageDataList": [{"totalSecond": 61, "isReceiveReward": true}],
            "energyUpdateTime": "01/01/0001 00:00:00", "generatorReceivedTime": "02/03/2030 04:05:06",
            "generatorCheckedTime": "12/31/2030 23:59:59", "generatorItemDic": {"item_gold": 7},
            "contentMaxStageDic": {"Ranking": 2}, "openedMailList": ["m"], "openedNoticeList": [], "attendCount": 4,
            "attendRewardPageIndex": 1, "lastAttendTime": "05/05/2030 00:00:00", "attendRewardedList": [true, false],
            "exp": "1200", "level": 5},
        "consumable": {"gold": "-5", "abilityPoint": "2", "energy": "3", "dia": "4",
            "equipmentScrollDic": {"item_scroll_2": {"part": 2, "count": 9}},
            "equipmentMergePartsDic": {"item_mergePart_9": 1, "item_mergePart_3": 2},
            "ticketDic": {"Tower": {"dailyCount": 1, "additionalCount": 2}}},
        "equipment": {"equipmentList": [{"equipmentId": "item_Belt_1", "itemRank": 4, "part": 3, "level": 8, "isEquipped": true}]},
        "upgrade": {"abilityDic": {"Ghost": true}, "InfinityAbilityDic": {"Hp": 6}},
        "quest": {"dailyPoint": 20, "dailyQuestDic": {"Login": -1}, "achievementDic": {"UseDia": {"level": 1, "value": 50}},
            "lastQuestResetTime": "05/06/2030 07:08:09", "dailyQuestRewardList": [0, 2]},
        "daily": {"dailyDiaCount": 1, "dailyGoldCount": 2, "dailyQuickGenerateCount": 3, "dailyQuickAdGenerateCount": 4,
            "dailyAdEnergyCount": 5, "dailyDiaEnergyCount": 6, "dailyAdGachaCount": 7, "dailyGoldDungeonCount": 8,
            "dailyShopItemList": [{"itemId": "a", "count": 1, "basePrice": 2, "discountRate": 3, "isSold": true}]},
        "ranking": {"maxTowerLevel": 1, "maxLivingTime": 2, "rankingValue": 10002},
        "purchase": {"passStartTimes": ["2030-01-02T03:04:05.000Z"], "passAttendanceTimes": ["0001-01-01T00:00:00.000Z"],
            "packageBuyCount": {"a": 1}, "totalPurchaseDic": {"b": 2}, "weeklypackageResetTime": "2030-01-07T00:00:00.000Z",
            "monthlypackageResetTime": "2030-02-01T00:00:00.000Z", "gachaCount": 1, "gacha10Count": 2, "curEpicPickUpCount": 3,
            "deliveredPurchaseIds": ["test-1"]}
    })");
    DefaultConfig models;
    for (const auto& row : rows.items()) {
        models.RowOf(row.key()).SyncWithRow(TypedRow(row.value()));
        EXPECT_EQ(models.RowOf(row.key()).GetParam().dump(), row.value().dump());
    }
    // Month first: "02/03/2030" is the third of February.
    EXPECT_EQ(models.defaultPlayer.generatorReceivedTime, DateTime(2030, 2, 3, 4, 5, 6));
    EXPECT_EQ(models.defaultConsumable.equipmentMergePartsDic.At({EquipmentParts::Belt, ItemRank::Unique1}), 1);
    // Asked for certain columns, GetParam gives just those and passes over names it does not know.
    EXPECT_EQ(models.defaultConsumable.GetParam({"dia", "unknown"}).dump(), R"({"dia":"4"})");
}

TEST_F(Models, ReadingForgivesWhatItMay) {
    QuestModel quest;
    quest.dailyPoint = 7;
    quest.lastQuestResetTime = DateTime(2030, 1, 1);
    // A column missing from the row keeps its value, so dailyPoint stays 7. An unknown achievement
    // is dropped, and a time that cannot be read becomes the minimum, not the 2030 value held
    // before.
    quest.SyncWithRow(
        Stored(R"({"achievementDic": {"Retired": {}, "Login": {"value": 3}}, "lastQuestResetTime": "soon"})"));
    EXPECT_EQ(quest.dailyPoint, 7);
    EXPECT_EQ(quest.achievementDic.Keys(), std::vector{AchievementType::Login});
    EXPECT_EQ(quest.lastQuestResetTime, DateTime::Min());

    EquipmentModel equipment;
    equipment.SyncWithRow(Stored(R"({"equipmentList": [{"equipmentId": "item_Weapon_1"}]})"));
    EXPECT_EQ(equipment.equipmentList.at(0)->level, 1);
}

TEST_F(Models, AMalformedCellNamesItsColumnAndChangesNothing) {
    // Each row begins with a good gold cell. Were cells applied as they are read, gold would be 1
    // by the time the bad one throws; the default of 500000 shows that the row is taken whole or
    // not at all.
    for (const char* row :
         {R"({"gold": "1", "dia": "many"})", R"({"gold": "1", "ticketDic": {"Circus": {}}})",
          R"({"gold": "1", "equipmentMergePartsDic": {"item_x": 1}})", R"({"gold": "1", "ticketDic": []})"}) {
        ConsumableModel model;
        EXPECT_THAT([&] { model.SyncWithRow(Stored(row)); },
                    testing::ThrowsMessage<Error>(testing::HasSubstr("column")));
        EXPECT_EQ(model.gold.Value(), 500000) << row;
    }
}

TEST_F(Models, MergePartViewsKeepTheirIdentityUntilTheStockChanges) {
    ConsumableModel model;
    model.AddMergeParts({EquipmentParts::Armor, ItemRank::Unique1}, 2);
    const auto views = model.GetMergePartToEquipmentInfo();
    // Two parts of one kind give two views, not one view with a count.
    ASSERT_EQ(views.size(), 2);
    EXPECT_EQ(views[0]->equipmentId, "item_mergePart_7");
    // The pointers are compared, so the second call must hand out the very same objects.
    EXPECT_EQ(model.GetMergePartToEquipmentInfo(), views);
    model.SyncWithRow(Stored(R"({"equipmentMergePartsDic": {}})"));
    EXPECT_TRUE(model.GetMergePartToEquipmentInfo().empty());
}

TEST_F(Models, BuyLimitsLiftOncePerMondayWeekAndMonth) {
    struct Case {
        DateTime last, now;
        bool weekly, monthly;
    };
    const Case cases[] = {
        {{2030, 5, 13}, {2030, 5, 13, 23}, false, false},      // twice on a Monday
        {{2030, 5, 13}, {2030, 5, 19, 23, 59}, false, false},  // Monday to Sunday
        {{2030, 5, 19, 23}, {2030, 5, 20}, true, false},       // Sunday to Monday
        {{2030, 12, 31}, {2031, 1, 1}, false, true},           // a new year in mid-week
        {DateTime::Min(), {2030, 1, 1}, true, true},
    };
    for (const auto& [last, now, weekly, monthly] : cases) {
        PurchaseModel model;
        model.weeklypackageResetTime = model.monthlypackageResetTime = last;
        model.packageBuyCount = {{"qv_daily_3", 1}, {"qv_weekly_3", 1}, {"qv_monthly_3", 1}};
        // The daily count falls to 0 in every case, even with both times on one Monday, so the
        // call itself does not check for a new day. Weekly and monthly counts depend on the stored
        // reset times.
        model.ZeroReset(now);
        EXPECT_EQ(model.packageBuyCount.Values(), (std::vector<int>{0, !weekly, !monthly})) << now.ToIso();
        // The stored time moves only when the weekly limit lifts; otherwise it still marks the
        // last reset.
        EXPECT_EQ(model.weeklypackageResetTime, weekly ? now : last);
    }
}

TEST_F(Models, APassRuns31DaysAndPaysOnNewYearsDay) {
    const DateTime bought(2030, 1, 1, 10);
    PurchaseModel model;
    EXPECT_FALSE(model.AdRemove(bought));
    model.passStartTimes[1] = bought;
    // The pass covers its last second and ends exactly 31 days after the purchase.
    EXPECT_TRUE(model.AdRemove(bought.AddDays(31).AddSeconds(-1)));
    EXPECT_FALSE(model.IsActive(bought.AddDays(31), PassEnum::Gold));
    EXPECT_TRUE(model.IsCanAttendance(bought, PassEnum::Gold));
    model.passAttendanceTimes[1] = bought;
    // Thirteen hours after ten o'clock it is 23:00 on the same day, so attendance is not paid
    // again.
    EXPECT_FALSE(model.IsCanAttendance(bought.AddHours(13), PassEnum::Gold));
}

}  // namespace
}  // namespace ww
