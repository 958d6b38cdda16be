/*
 * Shows an offer's price, or the free mark in its place, and turns a press into a signal that
 * carries the offer.
 */
#include "lobby/store/store_cell.h"

#include "backend/signals.h"
#include "data/config/remote_config.h"
#include "engine/async/signal_bus.h"
#include "engine/scene/schema.h"
#include "engine/text/localized_text.h"
#include "lobby/store/store_manager.h"

namespace ww {

void StoreCell::Describe(Schema& schema) {
    schema.Field("priceText", _priceText);
    schema.Field("isFree", _isFree);
    schema.Optional("freePriceObject", _freePriceObject);
    schema.Handler("OnPressedBuyButton", this, &StoreCell::OnPressedBuyButton);
}

void StoreCell::UpdateData(const StoreCellInfo* info) {
    Self().SetActive(info != nullptr);
    if (!info) return;
    // Kept as a copy, so a later press does not depend on the caller's pointer.
    _info = *info;
    ShowPrice();
}

void StoreCell::ShowPrice() {
    if (_freePriceObject) _freePriceObject->SetActive(_isFree);
    _priceText->Self().SetActive(!_isFree);
    _priceText->SetKey({});
    _priceText->SetText(_isFree ? "" : _store->GetPriceById(_info.productId));
}

void StoreCell::OnPressedBuyButton() {
    // While the remote config locks the store, a press brings up a notice and fires no
    // BuyItemSignal.
    if (RemoteConfig::Get().StoreLockCheck)
        _signals->Fire(SystemSignal{"system_SoftLaunching"});
    else
        _signals->Fire(BuyItemSignal{_info});
}

}  // namespace ww
