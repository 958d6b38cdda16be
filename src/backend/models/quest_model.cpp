/*
 * Maps quest progress and achievements to their columns and gives a new model its starting
 * entries. Achievements are stored as small objects keyed by the enum's name. Names are turned
 * back into enum values on loading.
 */
#include "backend/models/quest_model.h"

#include "backend/models/cells.h"

namespace ww {

template <>
struct Cell<AchievementData> {
    static Json Write(const AchievementData& data) { return {{"level", data.level}, {"value", data.value}}; }
    static AchievementData Read(const Json& cell) {
        return {BackEndExtensions::GetIntInObject(cell, "level", 0),
                BackEndExtensions::GetIntInObject(cell, "value", 0)};
    }
};

/// An achievement that this version does not know is skipped.
template <>
std::optional<AchievementType> CellKey<AchievementType>::Read(const std::string& name) {
    // Since the name is the stored key, renaming an enumerator makes its saved progress
    // unreadable.
    return TryParseEnum<AchievementType>(name);
}

// Both maps start with an entry for each enum value, so a new player's progress can be looked up
// without adding keys first.
QuestModel::QuestModel()
    : dailyQuestDic(EveryKey<DailyQuestType, int>()), achievementDic(EveryKey<AchievementType, AchievementData>()) {}

std::vector<Column> QuestModel::Columns() {
    return {
        ColumnOf(QuestParam::dailyPoint, dailyPoint),
        ColumnOf(QuestParam::dailyQuestDic, dailyQuestDic),
        ColumnOf(QuestParam::achievementDic, achievementDic),
        TextColumnOf(QuestParam::lastQuestResetTime, lastQuestResetTime),
        ColumnOf(QuestParam::dailyQuestRewardList, dailyQuestRewardList),
    };
}

}  // namespace ww
