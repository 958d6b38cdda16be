/*
 * Shows a package and how often it was bought, and claims the free ones itself, while paid ones go
 * to `StoreCell`. A claim changes the models first and then saves; if the save fails,
 * `OnClaimFailed` takes the count and the items back. `_info` can change while the answer is on
 * its way, so the callbacks work on a copy of the package.
 */
#include "lobby/store/package_cell.h"

#include "backend/items/item_data_manager.h"
#include "backend/online/back_end_log_manager.h"
#include "backend/signals.h"
#include "backend/tables/back_end_table_manager.h"
#include "data/config/names.h"
#include "data/media/sprite_loader.h"
#include "engine/async/signal_bus.h"
#include "engine/scene/schema.h"
#include "engine/text/localized_text.h"
#include "engine/ui/image.h"
#include "lobby/daily/daily_manager.h"
#include "lobby/store/products.h"
#include "lobby/widgets/quick_generate_scroll_view.h"

namespace ww {

WW_COMPONENT(PackageCell);

void PackageCell::Describe(Schema& schema) {
    StoreCell::Describe(schema);
    schema.Field("cardImage", cardImage);
    schema.Field("countImage", countImage);
    schema.Field("nameText", _nameText);
    schema.Field("countText", _countText);
    schema.Field("iconImage", _iconImage);
    schema.Field("buttonImage", _buttonImage);
    schema.Field("itemList", _itemList);
    schema.Field("badge", _badge);
    schema.Field("dimming", _dimming);
}

void PackageCell::PreInit() {
    _itemList->PreInit();
    // Lets others have the count redrawn without knowing which package the cell shows.
    _signals->Subscribe<PackageCellRefreshSignal>(this, &PackageCell::SetCount);
}

void PackageCell::UpdateData(const StoreCellInfo* info) {
    StoreCell::UpdateData(info);
    // Without info the texts and pictures stay as they were; only the base class has dealt with
    // the null.
    if (!info) return;
    _nameText->SetKey(Products::Title(_info.productId));
    _iconImage->SetSprite(_spriteLoader->GetItemIcon(_info.productId));
    _itemList->Init(_info.itemInfos);
    SetCount();
}

int PackageCell::Count() const {
    return _purchase->packageBuyCount.ValueOr(_info.productId);
}

void PackageCell::SetCount() {
    // A package from the mail can come before the popup was ever opened.
    if (_info.productId.empty()) return;
    // Gives a package that was never bought an entry of 0; a count that is already there stays.
    _purchase->packageBuyCount.TryAdd(_info.productId, 0);
    _countText->SetText(fmt::format("{}/{}", Count(), _info.purchaseMaxCount));
    // A free package draws attention only until its first claim, even if its limit allows more.
    _badge->SetActive(Products::IsFreePackage(_info.productId) && Count() == 0);
    _dimming->SetActive(IsSoldOut());
    _buttonImage->grey = IsSoldOut() ? 1 : 0;
    // For a limit of 2, a count of 1 shows "1/2" and the price; at "2/2" the cell is dimmed and
    // the price gives way to the sold-out text.
    if (!IsSoldOut()) return ShowPrice();
    // Not every cell has this object, hence the check. The price text is switched on next because
    // it has to carry the sold-out label.
    if (_freePriceObject) _freePriceObject->SetActive(false);
    _priceText->Self().SetActive(true);
    _priceText->SetKey("UI", "store_SoldOut");
}

void PackageCell::OnPressedBuyButton() {
    // A limit of the period before is lifted first.
    _dailyManager->TurnDay();
    // Looked up after the day was turned, so a package whose limit has just been lifted can be
    // bought with this same press.
    if (IsSoldOut())
        _signals->Fire(SystemSignal{"system_PurchaseCount"});
    else if (_isFree)
        ClaimFree();
    else
        StoreCell::OnPressedBuyButton();
}

void PackageCell::ClaimFree() {
    _signals->Fire(LoadingSignal{true});
    // The use is counted before the request goes out, so the package's limit already includes it
    // while the answer is pending.
    _purchase->AddPackageBuyCount(_info.productId, 1);
    _tables->QueueColumns(TableNames::purchase, {PurchaseParam::packageBuyCount});
    for (const auto& [itemId, count] : _info.itemInfos) _items->AddItemValue(itemId, count);
    // By the answer the cell may show another tab's package.
    _items->UpdateTable(true)
        .Finally(this, [this] { _signals->Fire(LoadingSignal{false}); })
        .Then(this, [this, package = _info] { OnClaimed(package); })
        .Catch(this, [this, package = _info](const std::exception& error) { OnClaimFailed(error, package); });
}

void PackageCell::OnClaimed(const StoreCellInfo& package) {
    _log->Log_Purchase(package.productId, package.itemInfos, true);
    // Redraws whatever package the cell shows now, which need not be the claimed one; the log and
    // the reward use the copy.
    SetCount();
    _signals->Fire(RewardDictionarySignal{package.itemInfos});
    if (Products::IsFreePackage(package.productId)) _signals->Fire<NotiRefreshSignal>();
}

void PackageCell::OnClaimFailed(const std::exception& error, const StoreCellInfo& package) {
    _signals->Fire(FailedRequestSignal(error));
    _log->Log_Purchase(package.productId, package.itemInfos, false);
    // Mirrors `ClaimFree` with opposite signs: a package of 50 of an item added 50 and 1 use, and
    // here loses both. A change to what `ClaimFree` grants has to be made here too.
    _purchase->AddPackageBuyCount(package.productId, -1);
    for (const auto& [itemId, count] : package.itemInfos) _items->AddItemValue(itemId, -count);
}

}  // namespace ww
