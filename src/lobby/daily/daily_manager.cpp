/*
 * Turns the game's day and grants the attendance rewards, both for the single day and for the
 * boxes that claims add up to. Asking whether attendance is open turns the day first, so shop,
 * limits and quests are renewed before anything is claimed. Grants change the models at once, then
 * queue the player's columns and call `UpdateTable`. Boxes are addressed by their place on a page,
 * and the page index in the player model makes that a running number.
 */
#include "lobby/daily/daily_manager.h"

#include "backend/items/item_data_manager.h"
#include "backend/models/daily_model.h"
#include "backend/models/player_model.h"
#include "backend/models/purchase_model.h"
#include "backend/online/back_end_log_manager.h"
#include "backend/online/back_end_util_manager.h"
#include "backend/rules/quest_manager.h"
#include "backend/signals.h"
#include "backend/tables/back_end_table_manager.h"
#include "data/config/names.h"
#include "data/config/remote_config.h"
#include "data/rogue_like_util.h"
#include "data/setting/store_setting.h"
#include "engine/async/signal_bus.h"
#include "engine/core/log.h"
#include "foundation/utils/collection_extensions.h"
#include "lobby/daily/daily_attendance_popup.h"

namespace ww {
namespace {

// One page therefore spans 15 claims.
constexpr int kBoxesPerPage = 5, kClaimsPerBox = 3;

// `Dia` and `MergePart` give an empty entry instead of none, so the shop list keeps one entry for
// each configured type. Scrolls draw their count, equipment comes singly, and any other type is a
// configuration error.
DailyShopInfo RandomDailyShopItem(const StoreSetting& store, ItemType type) {
    if (type == ItemType::Dia || type == ItemType::MergePart) return {};
    const bool isScroll = type == ItemType::Scroll;
    if (!isScroll && type != ItemType::Equipment) Fail("type: the daily shop does not sell {}", ToString(type));

    const auto [itemId, price] =
        CollectionExtensions::GetRandom(isScroll ? store.dailyShopScrollList : store.dailyShopEquipmentList);
    return {.itemId = itemId,
            .count = isScroll ? StoreSetting::RandomDShopRateDic(store.dailyShopRateScrollCountDic) : 1,
            .basePrice = price,
            .discountRate = StoreSetting::RandomDShopRateDic(store.dailyShopRateDiscountRateDic)};
}

}  // namespace

bool DailyManager::CheckCanReceive() {
    TurnDay();
    // Dates are compared, not elapsed hours: a claim at 23:59 UTC leaves the next one open a
    // minute later.
    return _player->lastAttendTime.Date() != _clock->GetServerUtcTime().Date();
}

bool DailyManager::TurnDay() {
    if (!_quests->IsNewDay() || _tables->HasWriteFailedSinceLoad()) return false;
    DailyReset();
    return true;
}

// The models are reset before `GetParam` reads them, so the updates carry the new day's values.
// Both updates are added before the quest reset starts, as they belong to the same transaction.
void DailyManager::DailyReset() {
    _daily->ZeroReset();
    RefillDailyShop();
    _purchase->ZeroReset(_clock->GetServerUtcTime());
    _tables->AddTransactionUpdate(TableNames::purchase, _purchase->GetParam());
    _tables->AddTransactionUpdate(TableNames::daily, _daily->GetParam());
    _signals->Fire(LoadingSignal{true});
    // `Finally` runs after success and failure alike, so the loading state is lifted in either
    // case.
    _quests->ResetDailyQuest().Finally(this, [this] { _signals->Fire(LoadingSignal{false}); }).Catch(this, [this] {
        _signals->Fire(SaveFailedSignal{FailedSave::NewDay});
    });
    // The free packages are back, and no counter tells their red dots.
    _signals->Fire<NotiRefreshSignal>();
    // A store or a package list open at midnight shows the new day's goods and limits.
    _signals->Fire<UpdateDailyShopSignal>();
    _signals->Fire<PackageCellRefreshSignal>();
}

void DailyManager::RefillDailyShop() {
    // Without this a second draw would append to the old goods instead of replacing them.
    _daily->dailyShopItemList.clear();
    for (const ItemType type : _storeSetting->dailyShopItemTypeList)
        _daily->dailyShopItemList.push_back(RandomDailyShopItem(*_storeSetting, type));
}

void DailyManager::CheckTimeAndShowPopup() {
    if (!CheckCanReceive()) return;
    // A page that is found full is turned before the popup opens, so that its boxes are those of
    // the next page.
    if (TurnFullPage())
        _tables->WriteColumns(TableNames::player,
                              {PlayerParam::attendRewardedList, PlayerParam::attendRewardPageIndex});
    ShowAttendancePopup(true);
}

void DailyManager::ShowAttendancePopup(bool canAttend) {
    try {
        // Checked before the popup opens, because its cells and `AddAttendance` read the reward
        // list by index.
        RemoteConfig::Get().RequireAttendanceRewards();
    } catch (const std::exception& error) {
        Log::Warning("the attendance cannot be shown: {}", error.what());
        return _signals->Fire(SystemSignal{"system_AttendanceUnreadable"});
    }
    _popups->ShowPopup<DailyAttendancePopup>().canAttend = canAttend;
}

// Only the first item of the day's entry is granted. It is looked up before anything changes, so
// an index outside the list throws with the models untouched. Setting `lastAttendTime` is what
// closes the claim for the rest of the date.
void DailyManager::AddAttendance(int index) {
    const auto [itemId, count] = RogueLikeUtil::GetItemList(RemoteConfig::Get().AttendRewardList.at(index)).at(0);
    _items->AddItemValue(itemId, count);
    _player->lastAttendTime = _clock->GetServerUtcTime();
    ++_player->attendCount;
    _tables->QueueColumns(TableNames::player, {PlayerParam::attendCount, PlayerParam::lastAttendTime});
    _items->UpdateTable(true);
}

// Numbers boxes across all pages, from 0: index 3 on page 2 is 2 * 5 + 3 = 13.
int DailyManager::AccRewardNumber(int index) const {
    return _player->attendRewardPageIndex * kBoxesPerPage + index;
}

int DailyManager::AccRewardDay(int index) const {
    // The first box of page 0 opens at 3 claims and the last at 15; on page 1 the first opens at
    // 18. There an index of -1 gives 15.
    return (AccRewardNumber(index) + 1) * kClaimsPerBox;
}

// Rewards repeat when the pages outrun the list: box 13 with 8 rewards takes entry 5. The index
// must be 0 or more here, since -1 on the first page would give a negative entry.
int DailyManager::AccRewardIndex(int index) const {
    const auto& rewards = RemoteConfig::Get().AccAttendRewardList;
    if (rewards.empty()) Fail("AccAttendRewardList is empty");
    return AccRewardNumber(index) % static_cast<int>(rewards.size());
}

const std::string& DailyManager::AccRewardText(int index) const {
    return RemoteConfig::Get().AccAttendRewardList[AccRewardIndex(index)];
}

void DailyManager::ClaimAccReward(int index) {
    // Day, entry and reward are read before the page can turn. For the last box of page 0 the day
    // is 15; read after the turn, it would be 30.
    const int day = AccRewardDay(index), rewardIndex = AccRewardIndex(index);
    const auto reward = RogueLikeUtil::GetItemList(AccRewardText(index)).at(0);
    _items->AddItemValue(reward.first, reward.second);

    _signals->Fire(LoadingSignal{true});
    // The mark comes before `TurnFullPage`, which looks for a page with every box taken. The list
    // is queued in either case, as it holds the new mark or has just been cleared.
    _player->attendRewardedList.at(index) = true;
    if (TurnFullPage()) _tables->QueueColumns(TableNames::player, {PlayerParam::attendRewardPageIndex});
    _tables->QueueColumns(TableNames::player, {PlayerParam::attendRewardedList});
    // The callbacks use the copies taken above, since the page index may have moved on by then.
    // The reward is shown and logged only if the write succeeds.
    _items->UpdateTable(true).Finally(this, [this] { _signals->Fire(LoadingSignal{false}); }).Then(this, [=, this] {
        _signals->Fire(RewardDictionarySignal{{{reward.first, reward.second}}});
        _log->Log_AccAttendance(day, rewardIndex, reward.first, reward.second);
    });
}

// Changes the model only. A caller that gets true has to write both the list and the page index.
bool DailyManager::TurnFullPage() {
    if (!_player->IsClaimAllAttendReward()) return false;
    _player->ClearAttendReward();
    ++_player->attendRewardPageIndex;
    return true;
}

}  // namespace ww
