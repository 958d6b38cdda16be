/*
 * Reads the three quest charts into tables and answers questions about goals and rewards from
 * them. Each load empties its own table first, so loading again replaces the rows instead of
 * adding to them. The loads do not check that a chart is complete; the Require methods do, so they
 * belong after the loads. Achievement levels are indexes from 0 into the list of goals.
 */
#include "data/setting/quest_setting.h"

#include "data/config/local_config.h"
#include "data/config/names.h"
#include "data/rogue_like_util.h"
#include "data/sheet/rows.h"
#include "engine/core/math.h"
#include "engine/text/strings.h"

namespace ww {
namespace {

/// "10/20/-5"
std::vector<int> ParseSeries(std::string_view text) {
    std::vector<int> goals;
    for (const std::string& piece : Split(text, "/")) goals.push_back(ParseInt(piece));
    // A negative entry is a step that is added to the goal before it, so a series of one negative
    // number would have nothing to start from. GetAchievementGoalValue relies on this when it
    // reads the entry ahead of the last.
    if (goals.size() == 1 && goals.back() < 0) Fail("the endless series '{}' has no first goal", text);
    return goals;
}

/// "item_dia/10^item_gold/500"
ItemCounts ParseRewards(std::string_view text) {
    ItemCounts rewards;
    for (const std::string& entry : Split(text, "^")) {
        const auto fields = Split(entry, "/");
        if (fields.size() < 2) Fail("'{}' has no count", entry);
        rewards.Add(fields[0], ParseInt(fields[1]));
    }
    return rewards;
}

/// The quest popup shows every type of quest, each by its row.
template <class Type, class Info>
void RequireEachType(std::string_view chart, const OrderedMap<Type, Info>& rows) {
    for (const Type type : EnumValues<Type>())
        if (!rows.Contains(type)) Fail("{}: no row for {}, which the quest popup shows", chart, ToString(type));
}

}  // namespace

void QuestSetting::JsonToAchievementData(const Json& jsonData) {
    achievementInfoDic.Clear();
    ForEachRow<ChartRow>(ChartNames::AchievementChart, jsonData, [&](const ChartRow& row) {
        const auto type = row.Enum<AchievementType>("achievementType");
        achievementInfoDic.Add(type, {row.Read("repeatedInterval", ParseSeries), row.Read("reward", ParseRewards)});
    });
}

void QuestSetting::JsonToDaily(const Json& jsonData) {
    dailyQuestInfoDic.Clear();
    ForEachRow<ChartRow>(ChartNames::DailyQuestChart, jsonData, [&](const ChartRow& row) {
        dailyQuestInfoDic.Add(row.Enum<DailyQuestType>("questType"), {row.Int("goalValue"), row.Int("rewardCount")});
    });
}

void QuestSetting::JsonToDailyReward(const Json& jsonData) {
    dailyRewardList.clear();
    ForEachRow<ChartRow>(ChartNames::DailyQuestRewardChart, jsonData, [&](const ChartRow& row) {
        dailyRewardList.push_back(row.Read("itemInfo", RogueLikeUtil::CheckItemList));
    });
}

const std::string* QuestSetting::GetDailyReward(int box) const {
    return RowAt(dailyRewardList, box);
}

void QuestSetting::RequireDailyRewards() const {
    RequireRows(ChartNames::DailyQuestRewardChart, dailyRewardList, LocalConfig::DailyQuestRewardBoxes,
                "reward boxes of the daily quests");
}

void QuestSetting::RequireDailyQuests() const {
    RequireEachType(ChartNames::DailyQuestChart, dailyQuestInfoDic);
}

void QuestSetting::RequireAchievements() const {
    RequireEachType(ChartNames::AchievementChart, achievementInfoDic);
}

int QuestSetting::GetAchievementGoalValue(AchievementType type, int level) const {
    const std::vector<int>& goals = achievementInfoDic.At(type).list;
    const int last = GetAchievementMaxLv(type);
    // Below the last entry the goal is simply looked up. A finite series stays on its last goal
    // for any higher level: 10/20/30 gives 30 at level 2 and at level 7.
    if (level < last || goals.at(last) >= 0) return goals.at(std::min(level, last));
    // Subtracting the negative step raises the goal. For 10/20/-5, last is 2, so level 2 gives 20,
    // level 3 gives 25 and level 4 gives 30. The arithmetic is in double, so a high level cannot
    // overflow an int before ToInt.
    return ToInt(goals.at(last - 1) - static_cast<double>(goals[last]) * (level - last));
}

int QuestSetting::GetAchievementMaxLv(AchievementType type) const {
    // This is the index of the last entry, and the step of an endless series counts as one:
    // 10/20/-5 gives 2.
    return static_cast<int>(achievementInfoDic.At(type).list.size()) - 1;
}

bool QuestSetting::MaxLvCheck(AchievementType type, int nowLv) const {
    const int last = GetAchievementMaxLv(type);
    // A series that ends in a step is never finished. With the goals 10/20/30, level 2 still has a
    // goal to claim, and level 3 is the first that is past the end.
    return achievementInfoDic.At(type).list.at(last) >= 0 && nowLv > last;
}

}  // namespace ww
