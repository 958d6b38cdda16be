/*
 * Shows the draw offers of one banner and turns presses into `OnPressedGachaSignal`; the draw
 * itself is made elsewhere. Paid draws are passed on at once, without a check of the balance,
 * while the video draw first has to pass the daily counter and the video.
 */
#include "lobby/store/gacha_cell.h"

#include "backend/items/item_data_manager.h"
#include "backend/models/daily_model.h"
#include "backend/models/purchase_model.h"
#include "data/config/local_config.h"
#include "engine/async/signal_bus.h"
#include "engine/scene/schema.h"
#include "engine/text/localized_text.h"
#include "engine/ui/image.h"
#include "foundation/popups/popup_manager2.h"
#include "lobby/daily/daily_manager.h"
#include "lobby/store/rewarded_video.h"

namespace ww {
namespace {

void ShowOffer(LocalizedText& caption, LocalizedText& price, int count) {
    caption.SetArgument("value", count);
    price.SetText(std::to_string(GachaCell::PriceOf(count)));
}

}  // namespace

WW_COMPONENT(GachaCell);

int GachaCell::PriceOf(int count) {
    // One table serves both the labels and callers of `PriceOf`. A new draw size needs an entry
    // here, or the lookup throws.
    static const OrderedMap<int, int> prices = {{kVideoDraw, 0}, {1, 300}, {10, 2500}};
    return prices.At(count);
}

void GachaCell::Describe(Schema& schema) {
    schema.Field("type", _type);
    schema.Field("oneText", _oneText);
    schema.Field("tenText", _tenText);
    schema.Field("onePriceText", _onePriceText);
    schema.Field("tenPriceText", _tenPriceText);
    schema.Field("leftCountText", _leftCountText);
    schema.Required("videoButtonImages", _videoButtonImages);
    schema.Handler("OnPressedGachaButton", this, &GachaCell::OnPressedGachaButton);
    schema.Handler("OnPressedProbabilityButton", this, &GachaCell::OnPressedProbabilityButton);
}

void GachaCell::PreInit() {
    ShowOffer(*_oneText, *_onePriceText, 1);
    ShowOffer(*_tenText, *_tenPriceText, 10);
    _daily->dailyAdGachaCount.Subscribe(this, [this](int used) {
        // One video draw a day: the first use already greys the button.
        for (const Ref<Image>& image : _videoButtonImages) image->grey = used != 0 ? 1 : 0;
    });
    // `GachaManager` fires this once a draw is saved, so the number shown moves only after the
    // save.
    _signals->Subscribe<GachaEndUpdateCellSignal>(this, &GachaCell::UpdateEpicCount);
}

void GachaCell::UpdateEpicCount() {
    // The counter holds the misses so far: if the limit were 10, 3 misses would show 7.
    _leftCountText->SetArgument("value", LocalConfig::EpicPickUpCount - _purchase->curEpicPickUpCount);
}

void GachaCell::OnPressedGachaButton(int count) {
    // For the video draw the count stays at -1 in the signal, so its receiver must know
    // `kVideoDraw` and not take it for a number of items.
    const OnPressedGachaSignal request{count, _type};
    if (count != kVideoDraw) return _signals->Fire(request);
    _dailyManager->TurnDay();
    if (_daily->dailyAdGachaCount.Value() > 0) return _signals->Fire(SystemSignal{"system_Shop_FreeGacha"});
    WatchVideo(this, [this, request] {
        // The video may have run past midnight.
        _dailyManager->TurnDay();
        // Counted only after the video, and before the draw is asked for, so a further press
        // already finds the offer used.
        _items->AddDailyValue(DailyType::AdGacha, 1);
        _signals->Fire(request);
    });
}

void GachaCell::OnPressedProbabilityButton() {
    _popups->ShowPopup("ProbabilityPopup");
}

}  // namespace ww
