/*
 * Sells gold for diamonds and gives the day's free gold through the same cell class, told apart by
 * a price of 0. Both ways end in `Purchase`, but the free one first checks the limit, plays a
 * video from the second use on and counts the use.
 */
#include "lobby/store/gold_area.h"

#include "backend/models/daily_model.h"
#include "backend/signals.h"
#include "backend/tables/back_end_table_manager.h"
#include "data/config/names.h"
#include "data/config/remote_config.h"
#include "engine/async/signal_bus.h"
#include "engine/scene/schema.h"
#include "engine/text/text.h"
#include "lobby/daily/daily_manager.h"
#include "lobby/store/free_offer_face.h"
#include "lobby/store/rewarded_video.h"
#include "lobby/store/store_manager.h"

namespace ww {

WW_COMPONENT(StoreGoldCell);
WW_COMPONENT(GoldArea);

void StoreGoldCell::Describe(Schema& schema) {
    schema.Required("price", _price);
    schema.Field("countText", _countText);
    schema.Optional("priceText", _priceText);
    schema.Handler("OnPressedCell", this, &StoreGoldCell::OnPressedCell);
}

void StoreGoldCell::UpdateCell(int amount) {
    // Kept so that a press buys the very amount on display; before the first `UpdateCell` it is 0.
    _amount = amount;
    _countText->SetText(std::to_string(amount));
    // The free cell may have no price text bound, so the text is touched only for a real price.
    if (_price > 0) _priceText->SetText(fmt::format("x{}", _price));
}

void StoreGoldCell::OnPressedCell() {
    if (_price > 0) return Purchase();
    _dailyManager->TurnDay();
    const int used = _daily->dailyGoldCount.Value();
    if (used >= FreeOfferFace::kDailyLimit) return _signals->Fire(SystemSignal{"system_Shop_FreeGold"});
    // A count of 0 is free outright, 1 and 2 cost a video, and 3 has already been turned away
    // above.
    if (used == 0) return TakeFreeGold();
    WatchVideo(this, [this] {
        TakeFreeGold();
        _signals->Fire<NotiRefreshSignal>();
    });
}

void StoreGoldCell::TakeFreeGold() {
    // The video may have run past midnight.
    _dailyManager->TurnDay();
    _daily->dailyGoldCount = _daily->dailyGoldCount.Value() + 1;
    // The counter is queued before `Purchase`, so it is already waiting when the store takes over.
    _tables->QueueColumns(TableNames::daily, {dailyParam::dailyGoldCount});
    Purchase();
}

void StoreGoldCell::Purchase() {
    _signals->Fire(LoadingSignal{true});
    // For the free cell `_price` is 0, so the same call grants the gold without a charge.
    _store->BuyGold(_amount, _price);
}

void GoldArea::Describe(Schema& schema) {
    schema.Required("cells", _cells);
    schema.Field("freeFace", _freeFace);
}

void GoldArea::PreInit() {
    _freeFace->Follow(_daily->dailyGoldCount);
}

void GoldArea::UpdateArea() {
    for (size_t i = 0; i < _cells.size(); ++i)
        _cells[i]->UpdateCell(
            RemoteConfig::GetGenerateItem(GenerateRewardType::Gold, _storeSetting->goldMultiply.at(i)));
}

}  // namespace ww
