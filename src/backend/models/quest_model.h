#pragma once

#include "backend/models/param_base.h"
#include "data/setting/quest_setting.h"
#include "engine/core/date_time.h"

namespace ww {

struct QuestParam {
    static constexpr const char* dailyPoint = "dailyPoint";
    static constexpr const char* dailyQuestDic = "dailyQuestDic";
    static constexpr const char* achievementDic = "achievementDic";
    static constexpr const char* lastQuestResetTime = "lastQuestResetTime";
    static constexpr const char* dailyQuestRewardList = "dailyQuestRewardList";
};

struct AchievementData {
    /// The next level to claim, from 0.
    int level = 0;
    int value = 0;
};

/// The table "quest": today's quests, and the achievements.
class QuestModel final : public ParamBase {
public:
    /// The progress of a daily quest whose points were taken.
    static constexpr int kClaimed = -1;

    QuestModel();
    void ReAllocProperties() override { *this = QuestModel(); }

    int dailyPoint = 0;
    OrderedMap<DailyQuestType, int> dailyQuestDic;
    OrderedMap<AchievementType, AchievementData> achievementDic;
    DateTime lastQuestResetTime;
    /// The reward boxes opened today.
    std::vector<int> dailyQuestRewardList;

protected:
    std::vector<Column> Columns() override;
};

}  // namespace ww
