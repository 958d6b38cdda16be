/*
 * Numbers the shop cells, redraws them on request and hands out the free diamonds. The day's first
 * press grants them at once, later ones after a video, until `FreeOfferFace::kDailyLimit` is
 * reached. Raising `dailyDiaCount` is enough to bring the button up to date, since `_freeFace`
 * follows that counter.
 */
#include "lobby/store/daily_shop_area.h"

#include "backend/items/item_data_manager.h"
#include "backend/models/daily_model.h"
#include "backend/signals.h"
#include "backend/tables/back_end_table_manager.h"
#include "data/config/names.h"
#include "data/item/item_util.h"
#include "engine/async/signal_bus.h"
#include "engine/scene/schema.h"
#include "lobby/daily/daily_manager.h"
#include "lobby/store/daily_shop_cell.h"
#include "lobby/store/free_offer_face.h"
#include "lobby/store/rewarded_video.h"

namespace ww {
namespace {

constexpr int kFreeDia = 20;

}  // namespace

WW_COMPONENT(DailyShopArea);

void DailyShopArea::Describe(Schema& schema) {
    schema.Required("cells", _cells);
    schema.Field("freeFace", _freeFace);
    schema.Handler("OnPressedFreeDia", this, &DailyShopArea::OnPressedFreeDia);
}

void DailyShopArea::PreInit() {
    // The position in the list becomes the slot that the cell sells, so the order of the cells
    // matters.
    for (int index = 0; const Ref<DailyShopCell>& cell : _cells) cell->PreInit(index++);
    _freeFace->Follow(_daily->dailyDiaCount);
}

void DailyShopArea::UpdateArea() {
    for (const Ref<DailyShopCell>& cell : _cells) cell->UpdateCell();
}

void DailyShopArea::OnPressedFreeDia() {
    // Comes before the counter is read, so that yesterday's uses do not block today's.
    _dailyManager->TurnDay();
    const int used = _daily->dailyDiaCount.Value();
    if (used >= FreeOfferFace::kDailyLimit) return _signals->Fire(SystemSignal{"system_Shop_FreeDia"});
    // With the limit of 3, a count of 0 grants at once, 1 and 2 play a video first, and 3 only
    // shows the message above.
    if (used == 0) return GetDia();
    WatchVideo(
        this, [this] { GetDia(); }, [this] { _signals->Fire<NotiRefreshSignal>(); });
}

void DailyShopArea::GetDia() {
    // The video may have run past midnight.
    _dailyManager->TurnDay();
    _signals->Fire(LoadingSignal{true});
    _daily->dailyDiaCount = _daily->dailyDiaCount.Value() + 1;
    _tables->AddTransactionUpdate(TableNames::daily, _daily->GetParam());
    const RewardDictionarySignal reward{_items->AddItemValues({{ItemUtil::GetItemId(ItemType::Dia), kFreeDia}})};
    _items->UpdateTable(true)
        .Finally(this, [this] { _signals->Fire(LoadingSignal{false}); })
        .Then(this, [this, reward] { _signals->Fire(reward); });
}

}  // namespace ww
