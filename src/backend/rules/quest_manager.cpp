/*
 * Tracks the progress of daily quests and achievements and pays the claims. Progress goes through
 * Save, which writes the column at once or queues it for a later transaction. Daily quests pay
 * points, which open the daily boxes, while boxes and achievement levels pay items through the
 * item manager. Claims change the model first and are saved afterwards.
 */
#include "backend/rules/quest_manager.h"

#include <algorithm>
#include <utility>

#include "backend/items/item_data_manager.h"
#include "backend/models/quest_model.h"
#include "backend/online/back_end_util_manager.h"
#include "backend/signals.h"
#include "backend/tables/back_end_table_manager.h"
#include "data/rogue_like_util.h"

namespace ww {
namespace {

constexpr int kPointsPerBox = 20;

}  // namespace

void QuestManager::AddDailyQuestValue(DailyQuestType type, int value, bool isUpdate) {
    int& progress = _quest->dailyQuestDic.At(type);
    // Negative progress and a quest at its goal are left alone. The test comes before the
    // addition, so the last step may overshoot: 4 of 5 plus 3 gives 7.
    if (progress < 0 || CanReceiveDailyQuest(type)) return;
    progress += value;
    Save(QuestParam::dailyQuestDic, isUpdate);
}

void QuestManager::AddAchievementValue(AchievementType type, int value, bool isUpdate) {
    // The sum is taken in double because adding two large ints could overflow.
    SetAchievementValue(type, ToInt(static_cast<double>(_quest->achievementDic.At(type).value) + value), isUpdate);
}

void QuestManager::SetAchievementValue(AchievementType type, int value, bool isUpdate) {
    _quest->achievementDic.At(type).value = value;
    Save(QuestParam::achievementDic, isUpdate);
}

bool QuestManager::IsNewDay() const {
    // Compares calendar dates in UTC, not hours passed: 23:59 and 00:01 are two different days.
    return _quest->lastQuestResetTime.Date() != _clock->GetServerUtcTime().Date();
}

Promise<> QuestManager::ResetDailyQuest() {
    if (!IsNewDay()) return Promise<>::Resolved();
    for (const DailyQuestType type : EnumValues<DailyQuestType>()) _quest->dailyQuestDic.Set(type, 0);
    _quest->lastQuestResetTime = _clock->GetServerUtcTime();
    _quest->dailyPoint = 0;
    _quest->dailyQuestRewardList.clear();
    // Has to follow the loop above, which would otherwise wipe the day's login again.
    AddDailyQuestValue(DailyQuestType::Login, 1, false);
    AddAchievementValue(AchievementType::Login, 1, false);
    _tables->AddTransactionUpdate(TableNames::quest, _quest->GetParam());
    return _tables->RunTransactionWrite();
}

bool QuestManager::CanReceiveDailyQuest(DailyQuestType type) const {
    return _quest->dailyQuestDic.At(type) >= _setting->dailyQuestInfoDic.At(type).goalValue;
}

bool QuestManager::CanReceiveDailyReward(int index) const {
    // The comparison is strict: box 0 needs more than 0 points, box 1 more than 20 and box 2 more
    // than 40.
    return _quest->dailyPoint > kPointsPerBox * index && std::ranges::count(_quest->dailyQuestRewardList, index) == 0;
}

bool QuestManager::CanReceiveAchievement(AchievementType type) const {
    const auto [level, value] = _quest->achievementDic.At(type);
    // The level cap is tested first, so no goal is looked up beyond the last level.
    return !_setting->MaxLvCheck(type, level) && value >= _setting->GetAchievementGoalValue(type, level);
}

Promise<> QuestManager::ReceiveDailyQuest(DailyQuestType type) {
    return SaveDailyClaims({ClaimDailyQuest(type)});
}

QuestManager::DailyClaim QuestManager::ClaimDailyQuest(DailyQuestType type) {
    const int points = _setting->dailyQuestInfoDic.At(type).rewardCount;
    // Marks the quest as claimed and keeps the old progress, which SaveDailyClaims needs to undo
    // the claim.
    const int progress = std::exchange(_quest->dailyQuestDic.At(type), QuestModel::kClaimed);
    _quest->dailyPoint += points;
    return {type, progress, points};
}

Promise<> QuestManager::SaveDailyClaims(std::vector<DailyClaim> claims) {
    // The overlay keeps the points from opening a box, or anything else from resting on them, before they are saved.
    _signals->Fire(LoadingSignal{true});
    const Promise<> saved =
        _tables->WriteColumns(TableNames::quest, {QuestParam::dailyQuestDic, QuestParam::dailyPoint});
    saved.Finally(this, [this] { _signals->Fire(LoadingSignal{false}); })
        .Catch(this, [this, claims = std::move(claims)](const std::exception& error) {
            _signals->Fire(FailedRequestSignal(error));
            for (const DailyClaim& claim : claims) {
                // Subtracts just these points instead of restoring an old total, so other changes
                // made meanwhile survive.
                _quest->dailyPoint -= claim.points;
                _quest->dailyQuestDic.At(claim.type) = claim.progress;
            }
            _signals->Fire<UpdateDailyQuestSignal>();
        });
    // Fired without waiting for the answer; a failed save fires it again after the rollback.
    _signals->Fire<UpdateDailyQuestSignal>();
    return saved;
}

void QuestManager::ReceiveDailyReward(int index) {
    const ItemCounts reward = RogueLikeUtil::GetItemCounts(_setting->dailyRewardList.at(index));
    const ItemCounts granted = _items->AddItemValues(reward);
    // Marked before the save, so CanReceiveDailyReward refuses the same box while the request is
    // under way.
    _quest->dailyQuestRewardList.push_back(index);

    _signals->Fire(LoadingSignal{true});
    // Queued, so that the mark leaves in the same transaction as the items.
    Save(QuestParam::dailyQuestRewardList, false);
    _items->UpdateTable(true)
        .Finally(this, [this] { _signals->Fire(LoadingSignal{false}); })
        .Then(this, [=, this] { _signals->Fire(RewardDictionarySignal{granted}); })
        .Catch(this, [=, this] { std::erase(_quest->dailyQuestRewardList, index); });
}

void QuestManager::ReceiveAchievement(AchievementType type) {
    const ItemCounts granted = ClaimLevel(type, {});
    _items->UpdateTable(true).Then(this, [=, this] { _signals->Fire(RewardDictionarySignal{granted}); });
    _signals->Fire<UpdateAchievementSignal>();
}

void QuestManager::ReceiveAllQuest(QuestTabType type) {
    if (!IsDefined(type)) Fail("type: {} is no quest tab", ToString(type));
    type == QuestTabType::Daily ? ReceiveAllDailyQuests() : ReceiveAllAchievements();
}

void QuestManager::ReceiveAllDailyQuests() {
    std::vector<DailyClaim> claims;
    for (const DailyQuestType type : EnumValues<DailyQuestType>())
        if (CanReceiveDailyQuest(type)) claims.push_back(ClaimDailyQuest(type));
    // Without a claim there is neither a request nor a loading overlay.
    if (!claims.empty()) SaveDailyClaims(std::move(claims));
}

void QuestManager::ReceiveAllAchievements() {
    ItemCounts granted;
    // Repeats until a whole pass claims nothing, since the next level's goal may be met already. A
    // value of 100 against goals of 10, 50 and 200 is claimed in the first two passes, and the
    // third ends the loop.
    for (bool claimed = true; std::exchange(claimed, false);) {
        for (const AchievementType type : EnumValues<AchievementType>()) {
            if (!CanReceiveAchievement(type)) continue;
            granted = ClaimLevel(type, std::move(granted));
            claimed = true;
        }
    }
    _items->UpdateTable(true).Then(this, [=, this] {
        _signals->Fire(RewardDictionarySignal{granted});
        _signals->Fire<UpdateAchievementSignal>();
    });
}

ItemCounts QuestManager::ClaimLevel(AchievementType type, ItemCounts granted) {
    granted = _items->AddItemValues(_setting->achievementInfoDic.At(type).RewardDic, std::move(granted));
    // Only the level rises; the value stays and counts toward the next goal.
    ++_quest->achievementDic.At(type).level;
    Save(QuestParam::achievementDic, false);
    return granted;
}

void QuestManager::Save(const char* column, bool isUpdate) {
    if (isUpdate)
        _tables->WriteColumns(TableNames::quest, {column});
    else
        _tables->QueueColumns(TableNames::quest, {column});
}

}  // namespace ww
