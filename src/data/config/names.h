/*
 * Holds the text keys by which the program names player tables, balance charts and a few special
 * items, as compile-time constants without state. StringExtension::GetTableName picks a table from
 * here by item type, and the remote configuration uses its chart's name when it reads rows and
 * reports errors.
 */
#pragma once

namespace ww {

/// The player's tables on the back end.
struct TableNames {
    static constexpr const char* player = "player";
    static constexpr const char* upgrade = "upgrade";
    static constexpr const char* consumable = "consumable";
    static constexpr const char* equipment = "equipment";
    static constexpr const char* quest = "quest";
    static constexpr const char* daily = "daily";
    static constexpr const char* ranking = "ranking";
    static constexpr const char* purchase = "purchase";
};

/// The balance charts on the back end.
struct ChartNames {
    static constexpr const char* ContentChart = "ContentChart";
    static constexpr const char* DailyShopScrollChart = "DailyShopScrollChart";
    static constexpr const char* DailyShopDiscountChart = "DailyShopDiscountChart";
    // The text is "GoldDungeonChart", without the "Stage" of the member's name, so neither can be
    // derived from the other.
    static constexpr const char* GoldDungeonStageChart = "GoldDungeonChart";
    // The text ends in 2 although the member's name does not. Errors about the attendance rewards
    // show it in this form.
    static constexpr const char* RemoteConfigChart = "RemoteConfigChart2";
    static constexpr const char* PackageChart = "PackageChart";
    static constexpr const char* StoreChart = "StoreChart";
    static constexpr const char* LevelExpChart = "LevelExpChart";
    static constexpr const char* StageRewardChart = "StageRewardChart";
    static constexpr const char* AchievementChart = "AchievementChart";
    static constexpr const char* DailyQuestChart = "DailyQuestChart";
    static constexpr const char* DailyQuestRewardChart = "DailyQuestRewardChart";
    static constexpr const char* EpicEquipmentGacha = "EpicEquipmentGacha";
};

/// Items that turn into another when they are granted.
struct SubItemNames {
    static constexpr const char* RandomEquipment = "item_random_equipment_0";
    static constexpr const char* RandomScroll = "item_random_scroll_0";
};

struct CommonTexts {
    static constexpr const char* unknown = "unknown";
};

}  // namespace ww
