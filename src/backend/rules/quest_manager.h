#pragma once

#include "data/setting/quest_setting.h"
#include "engine/async/container.h"
#include "engine/async/promise.h"

namespace ww {

class BackEndTableManager;
class BackEndUtilManager;
class ItemDataManager;
class QuestModel;
class SignalBus;

WW_ENUM(QuestTabType, Daily, Achievement);

/// Counts and pays the daily quests and the achievements. The claims trust their callers to have asked first.
class QuestManager final : public Service {
public:
    /// With `isUpdate` the count is written at once; without, it waits for the next transaction.
    /// A daily quest that is finished or claimed counts no further.
    void AddDailyQuestValue(DailyQuestType type, int value, bool isUpdate);
    void AddAchievementValue(AchievementType type, int value, bool isUpdate);
    void SetAchievementValue(AchievementType type, int value, bool isUpdate);

    /// The quests have not been reset on this day of the server's.
    bool IsNewDay() const;
    /// On a new day: starts the quests afresh, counts the login, and sends a transaction. Whoever has more to reset
    /// gathers its columns first, so that the day turns for all of them or for none.
    Promise<> ResetDailyQuest();

    bool CanReceiveDailyQuest(DailyQuestType type) const;
    bool CanReceiveDailyReward(int index) const;
    bool CanReceiveAchievement(AchievementType type) const;

    /// Writes the claim under the wait overlay, and resolves once it is saved; a refusal tells the player, and puts the
    /// quest and the points back.
    Promise<> ReceiveDailyQuest(DailyQuestType type);
    /// Opens a reward box of the point gauge.
    void ReceiveDailyReward(int index);
    void ReceiveAchievement(AchievementType type);
    /// The daily tab's claims go in one write, saved or refused whole.
    void ReceiveAllQuest(QuestTabType type);

private:
    /// A daily quest taken, and what it was before.
    struct DailyClaim {
        DailyQuestType type;
        int progress = 0;
        int points = 0;
    };

    DailyClaim ClaimDailyQuest(DailyQuestType type);
    Promise<> SaveDailyClaims(std::vector<DailyClaim> claims);
    void ReceiveAllDailyQuests();
    void ReceiveAllAchievements();
    ItemCounts ClaimLevel(AchievementType type, ItemCounts granted);
    void Save(const char* column, bool isUpdate);

    Inject<QuestModel> _quest;
    Inject<QuestSetting> _setting;
    Inject<BackEndTableManager> _tables;
    Inject<BackEndUtilManager> _clock;
    Inject<ItemDataManager> _items;
    Inject<SignalBus> _signals;
};

}  // namespace ww
