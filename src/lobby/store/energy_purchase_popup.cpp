/*
 * Sells energy for a video or for diamonds, with a separate daily counter for each. Both buttons
 * turn the day, check their own limit and meet in `BuyEnergy`, where a price of 0 marks the video
 * offer. The texts follow the counters, so no purchase has to refresh them.
 */
#include "lobby/store/energy_purchase_popup.h"

#include "backend/items/item_data_manager.h"
#include "backend/models/consumable_model.h"
#include "backend/models/daily_model.h"
#include "backend/online/back_end_log_manager.h"
#include "backend/signals.h"
#include "data/item/item_util.h"
#include "engine/async/signal_bus.h"
#include "engine/scene/schema.h"
#include "engine/text/localized_text.h"
#include "lobby/daily/daily_manager.h"
#include "lobby/store/rewarded_video.h"

namespace ww {
namespace {

constexpr int kDailyLimit = 3;
constexpr int kAdEnergy = 5, kDiaEnergy = 15, kDiaPrice = 100;

}  // namespace

WW_COMPONENT(EnergyPurchasePopup);

void EnergyPurchasePopup::Describe(Schema& schema) {
    PopupBase2::Describe(schema);
    schema.Field("adCountText", _adCountText);
    schema.Field("diaCountText", _diaCountText);
    schema.Handler("OnPressedAdButton", this, &EnergyPurchasePopup::OnPressedAdButton);
    schema.Handler("OnPressedDiaButton", this, &EnergyPurchasePopup::OnPressedDiaButton);
}

void EnergyPurchasePopup::PreInit(RectTransform& popupCanvasTrs, float dimmingTime) {
    PopupBase2::PreInit(popupCanvasTrs, dimmingTime);
    const auto showLeft = [](Ref<LocalizedText> text) {
        // After one use the text shows 3 - 1 = 2 left. The text is captured by value because the
        // callback outlives `PreInit`.
        return [text](int used) { text->SetArgument("value", kDailyLimit - used); };
    };
    _daily->dailyAdEnergyCount.Subscribe(this, showLeft(_adCountText));
    _daily->dailyDiaEnergyCount.Subscribe(this, showLeft(_diaCountText));
}

void EnergyPurchasePopup::OnPressedAdButton() {
    _dailyManager->TurnDay();
    if (_daily->dailyAdEnergyCount.Value() >= kDailyLimit)
        return _signalBus->Fire(SystemSignal{"system_Energy_FreeEnergy"});
    // The use is counted in `BuyEnergy`, after the video, so a video that does not reach its
    // callback costs none of the day's three.
    WatchVideo(this, [this] { BuyEnergy(kAdEnergy, 0); });
}

void EnergyPurchasePopup::OnPressedDiaButton() {
    _dailyManager->TurnDay();
    if (_daily->dailyDiaEnergyCount.Value() >= kDailyLimit)
        return _signalBus->Fire(SystemSignal{"system_Energy_DiaEnergy"});
    // Exactly 100 diamonds are enough; with 99 the press does nothing, not even a message.
    if (_consumable->dia.Value() >= kDiaPrice) BuyEnergy(kDiaEnergy, kDiaPrice);
}

void EnergyPurchasePopup::BuyEnergy(int count, int price) {
    // The video may have run past midnight.
    _dailyManager->TurnDay();
    _signalBus->Fire(LoadingSignal{true});
    // Added, not subtracted: these diamonds do not count toward the achievement.
    if (price > 0) _items->AddItemValue(ItemUtil::GetItemId(ItemType::Dia), -price);
    // Raises the counter that the buttons check, chosen by price because both offers share this
    // method.
    _items->AddDailyValue(price > 0 ? DailyType::DiaEnergy : DailyType::AdEnergy, 1);
    const ItemCounts granted = _items->AddItemValues({{ItemUtil::GetItemId(ItemType::Energy), count}});
    _items->UpdateTable(false)
        .Finally(this, [this] { _signalBus->Fire(LoadingSignal{false}); })
        .Then(this,
              [=, this] {
                  _signalBus->Fire(RewardDictionarySignal{granted});
                  _log->Log_BuyEnergy(count, price, true);
              })
        .Catch(this, [=, this] { OnPurchaseFailed(count, price); });
}

void EnergyPurchasePopup::OnPurchaseFailed(int count, int price) {
    _consumable->dia = _consumable->dia.Value() + price;
    // The price tells the offers apart here too. For a video it is 0, so the line above leaves the
    // diamonds as they were.
    Observable<int>& counter = price > 0 ? _daily->dailyDiaEnergyCount : _daily->dailyAdEnergyCount;
    counter = counter.Value() - 1;
    _log->Log_BuyEnergy(count, price, false);
}

}  // namespace ww
