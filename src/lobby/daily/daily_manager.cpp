#include "lobby/daily/daily_manager.h"

#include "backend/models/daily_model.h"
#include "backend/models/player_model.h"
#include "backend/models/purchase_model.h"
#include "backend/online/back_end_util_manager.h"
#include "backend/rules/quest_manager.h"
#include "backend/signals.h"
#include "backend/tables/back_end_table_manager.h"
#include "data/config/names.h"
#include "data/setting/store_setting.h"
#include "engine/async/signal_bus.h"
#include "foundation/utils/collection_extensions.h"

namespace ww {
namespace {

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
    if (_quests->IsNewDay()) DailyReset();
    return _player->lastAttendTime.Date() != _clock->GetServerUtcTime().Date();
}

void DailyManager::DailyReset() {
    _daily->ZeroReset();
    RefillDailyShop();
    _purchase->ZeroReset(_clock->GetServerUtcTime());
    _tables->AddTransactionUpdate(TableNames::purchase, _purchase->GetParam());
    _tables->AddTransactionUpdate(TableNames::daily, _daily->GetParam());
    _signals->Fire(LoadingSignal{true});
    _quests->ResetDailyQuest().Finally(this, [this] { _signals->Fire(LoadingSignal{false}); });
    // The free packages are back, and no counter tells their red dots.
    _signals->Fire<NotiRefreshSignal>();
}

void DailyManager::RefillDailyShop() {
    _daily->dailyShopItemList.clear();
    for (const ItemType type : _storeSetting->dailyShopItemTypeList)
        _daily->dailyShopItemList.push_back(RandomDailyShopItem(*_storeSetting, type));
}

}  // namespace ww
