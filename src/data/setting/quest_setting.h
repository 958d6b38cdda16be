#pragma once

#include <string>
#include <vector>

#include "data/item/item_types.h"
#include "engine/core/json.h"

namespace ww {

WW_ENUM(DailyQuestType, Login, MainStagePlay, GoldDungeonPlay, UpgradeEquipment, ItemGeneratorClaim, QuickGenerate,
        DailyShop, GachaEquipment);

WW_ENUM(AchievementType, Login, NormalMonster, BossMonster, UseDia, GetEquipment, GetEquipment_Epic,
        GetEquipment_Unique, GetEquipment_Legend, UserLevel, QuickGenerate, GetGoldFromGenerator);

struct DailyQuestInfo {
    int goalValue = 0;
    /// In mission points.
    int rewardCount = 0;
};

/// An achievement: its goals, and what reaching each one pays.
struct QuestList {
    /// One goal per level. A negative last entry makes the series endless: it is the step from then on.
    std::vector<int> list;
    ItemCounts RewardDic;
};

/// Daily quests and achievements. Asking about an achievement that has no series throws.
struct QuestSetting {
    void JsonToAchievementData(const Json& jsonData);
    void JsonToDaily(const Json& jsonData);
    void JsonToDailyReward(const Json& jsonData);
    /// Nothing when the chart has no row for the box.
    const std::string* GetDailyReward(int box) const;
    /// Throws unless every box of the daily quests has its reward.
    void RequireDailyRewards() const;
    /// Throws unless every daily quest has its row.
    void RequireDailyQuests() const;
    /// Throws unless every achievement has its row.
    void RequireAchievements() const;

    /// An endless series repeats its last listed goal once: 10, 20, -5 gives 10, 20, 20, 25.
    int GetAchievementGoalValue(AchievementType type, int level) const;
    int GetAchievementMaxLv(AchievementType type) const;
    /// Every goal has been claimed.
    bool MaxLvCheck(AchievementType type, int nowLv) const;

    OrderedMap<DailyQuestType, DailyQuestInfo> dailyQuestInfoDic;
    OrderedMap<AchievementType, QuestList> achievementInfoDic;
    /// The reward text of each daily box.
    std::vector<std::string> dailyRewardList;
};

}  // namespace ww
