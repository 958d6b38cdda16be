/*
 * Sells products for real money, daily shop slots for dia or gold, and gold for dia. A paid
 * product arrives from the purchase flow at `ReceiveProduct`, is staged in the models, is saved
 * together with its transaction id, and is confirmed to the flow only after that save. The
 * purchases in game currency check the balance, change the models, and then send cost and goods
 * with one `UpdateTable(true)`. The wait overlay, messages, rewards and cell refreshes are reached
 * through the signal bus, so this code holds no reference to those views.
 */
#include "lobby/store/store_manager.h"

#include "backend/ads/attribution_service.h"
#include "backend/models/consumable_model.h"
#include "backend/models/daily_model.h"
#include "backend/models/purchase_model.h"
#include "backend/online/back_end_log_manager.h"
#include "backend/online/back_end_util_manager.h"
#include "backend/reply.h"
#include "backend/rules/quest_manager.h"
#include "backend/signals.h"
#include "backend/tables/back_end_table_manager.h"
#include "data/config/names.h"
#include "data/item/item_util.h"
#include "data/item/string_extension.h"
#include "engine/async/signal_bus.h"
#include "engine/core/log.h"
#include "engine/text/strings.h"
#include "foundation/popups/popup_manager2.h"
#include "foundation/utils/routine_extensions.h"
#include "lobby/daily/daily_manager.h"
#include "lobby/store/pass_attendance_popup.h"
#include "lobby/store/products.h"
#include "lobby/system/system_popup.h"
#include "services/platform/purchase_flow.h"

namespace ww {

// The subscription to `bought` comes before `ClaimUnconfirmed` starts, so a purchase that the flow
// reports again finds its receiver.
void StoreManager::Initialize() {
    std::vector<Product> products;
    for (const auto* table : {&_storeSetting->storeInfoDic, &_storeSetting->packageItemDic})
        for (const auto& [id, info] : *table) products.push_back({id, Products::Title(id), info.price});
    _purchaseFlow->SetProducts(std::move(products));
    _purchaseFlow->bought.Subscribe(this, &StoreManager::ReceiveProduct);
    _signals->Subscribe<BuyItemSignal>(this, [this](const BuyItemSignal& signal) { BuyItem(signal.storeCellInfo); });
    RoutineExtensions::StartOwned(*this, ClaimUnconfirmed());
}

// Polls once a frame until popups are registered and the day has been turned. Both must hold in
// the same check.
Routine StoreManager::ClaimUnconfirmed() {
    // A pass needs its popup, and a package must count against the limits of today.
    while (_popups->PopupDic.Empty() || _quests->IsNewDay()) co_await NextFrame();
    // After a failed write the models may hold the goods already; the reload leads to another main scene.
    if (!_tables->HasWriteFailedSinceLoad()) _purchaseFlow->ReportUnconfirmed();
}

void StoreManager::BuyItem(const StoreCellInfo& info) {
    _signals->Fire(LoadingSignal{true});
    // The result is ignored, because the overlay must go whether the purchase went through or not.
    // The goods do not depend on this callback.
    _purchaseFlow->Buy(info.productId, this, [this](bool) { _signals->Fire(LoadingSignal{false}); });
}

void StoreManager::ReceiveProduct(const Purchase& purchase) {
    // A purchase heard of for the first time cannot have been delivered in an earlier run, so it
    // skips the read below. The revenue event is sent only on this path, which keeps a repeat from
    // being counted twice.
    if (!purchase.isRepeat) {
        _attribution->SendPurchaseEvent(purchase.revenue, purchase.currency, purchase.transactionId);
        return Deliver(purchase);
    }
    // A run may have ended after the service saved the goods and before it heard so. The service's row says it, in
    // its answer to a read that it serves after every write sent before it.
    _signals->Fire(LoadingSignal{true});
    const Reply reply("the delivered purchases could not be read");
    _client->GetMyRow(TableNames::purchase, reply);
    reply.Finally(this, [this] { _signals->Fire(LoadingSignal{false}); })
        .Then(this,
              [this, purchase](const BackEndAnswer& answer) {
                  PurchaseModel stored;
                  // Without a row the list stays empty, so the purchase counts as undelivered and
                  // is granted.
                  if (!answer.Rows().empty()) stored.SyncWithRow(answer.Rows()[0]);
                  // The check uses the row just read rather than `_purchase`, because the question
                  // is what the service has saved, not what this run's model holds.
                  if (std::ranges::count(stored.deliveredPurchaseIds, purchase.transactionId) == 0)
                      return Deliver(purchase);
                  Log::Info("the purchase '{}' was delivered before", purchase.transactionId);
                  // The goods are already saved, so only the missing confirmation is made up for
                  // and nothing is granted again.
                  _purchaseFlow->Confirm(purchase.transactionId);
              })
        .Catch(this, [this](const std::exception& error) {
            // When this returns true, the sign-in message is the only one fired, and the steps for
            // an owed purchase below are skipped.
            if (_tables->FailRequest(error)) return _signals->Fire(SaveFailedSignal{FailedSave::SignInEnded});
            // Until the service says whether its goods are saved, the purchase can be neither given nor confirmed:
            // the reload asks again.
            _tables->FailUnsent(error);
            KeepOwed();
        });
}

void StoreManager::Deliver(const Purchase& purchase) {
    // A package paid for just after midnight counts against the new period's limit.
    _dailyManager->TurnDay();
    // The callback captures the flow and a copy of the id, and neither `this` nor `purchase`,
    // since both may be gone when the save ends.
    PurchaseFlow& flow = *_purchaseFlow;
    // The goods are saved even if this scene has ended by then, so the confirmation must outlive it.
    GrantProduct(purchase).Then(&*_tables, [&flow, id = purchase.transactionId] { flow.Confirm(id); });
}

// Stages the goods as for a paid purchase, with counters and pass start, but records no
// transaction id and does not send the write itself.
ItemCounts StoreManager::ReceiveItem(const std::string& productId) {
    if (std::optional<ItemCounts> shown = StageProduct(productId)) return std::move(*shown);
    Fail("the store has no product '{}'", productId);
}

std::string StoreManager::GetPriceById(const std::string& productId) const {
    return _purchaseFlow->DisplayPrice(productId);
}

// An unknown product is rejected before a model changes, so `Deliver` does not confirm it.
// Otherwise the promise returned is that of the save itself, and the handlers added here serve
// only this scene's overlay, reward display and rollback.
Promise<> StoreManager::GrantProduct(const Purchase& purchase) {
    const std::string& productId = purchase.productId;
    const std::optional<ItemCounts> shown = StageProduct(productId);
    if (!shown) return Promise<>::Rejected();
    // The id travels in the same transaction as the goods, so a stored id proves that the goods
    // were stored too. The check for repeats in `ReceiveProduct` rests on this.
    _purchase->deliveredPurchaseIds.push_back(purchase.transactionId);
    _items->AddTransactionUpdate(TableNames::purchase, {PurchaseParam::deliveredPurchaseIds});
    _signals->Fire(LoadingSignal{true});
    const Promise<> saved = _items->UpdateTable(true);
    saved.Finally(this, [this] { _signals->Fire(LoadingSignal{false}); })
        .Then(this, [this, shown] { _signals->Fire(RewardDictionarySignal{*shown}); })
        .Catch(this, [this, productId, id = purchase.transactionId] {
            // Undoes the +1 of `StageProduct` on the purchase counters, and the id is erased next.
            // The added goods and a pass's start time are not taken back here.
            ReceiveItemSelection(productId, -1);
            std::erase(_purchase->deliveredPurchaseIds, id);
            // The purchase stays unconfirmed, so the reload that follows delivers it: a second payment must not.
            KeepOwed();
        });
    return saved;
}

// The first signal shows a brief message, and the second sets the text of the network error popup.
void StoreManager::KeepOwed() {
    _signals->Fire(SystemSignal{"system_PurchaseKept"});
    _signals->Fire(SaveFailedSignal{FailedSave::Purchase});
}

// The lookup comes first, so an unknown id leaves the models untouched. Goods and counters are
// only staged here; sending them is up to the caller.
std::optional<ItemCounts> StoreManager::StageProduct(const std::string& productId) {
    const StoreCellInfo* product = _storeSetting->GetStoreCellInfoOrNull(productId);
    if (!product) {
        Log::Warning("the store has no product '{}'", productId);
        return std::nullopt;
    }
    ItemCounts shown = _items->AddItemValues(product->itemInfos);
    if (Products::IsPass(productId)) {
        // A pass is listed among the shown rewards under its own product id, next to the items it
        // brings.
        shown.Set(productId, 1);
        StartPass(productId);
    }
    ReceiveItemSelection(productId, 1);
    return shown;
}

// A pass is recognised by its name being part of the product id. The enum value is the index into
// `passStartTimes`, so that list needs a slot for each pass. Buying the same pass again overwrites
// its start time.
void StoreManager::StartPass(const std::string& productId) {
    for (const PassEnum pass : EnumValues<PassEnum>())
        if (Contains(productId, Products::NameOf(pass)))
            _purchase->passStartTimes.at(static_cast<size_t>(pass)) = _clock->GetServerUtcTime();
    _items->AddTransactionUpdate(TableNames::purchase, {PurchaseParam::passStartTimes});
    _popups->ShowPopup<PassAttendancePopup>().SetData();
}

// `minus` is a signed step: 1 when goods are staged, -1 when a failed save is rolled back. The
// total counter moves for each product, the package counter only for packages. The changed columns
// are queued but not sent.
void StoreManager::ReceiveItemSelection(const std::string& productId, int minus) {
    _purchase->AddTotalPurchaseCount(productId, minus);
    _items->AddTransactionUpdate(TableNames::purchase, {PurchaseParam::totalPurchaseDic});
    if (Products::IsPackage(productId)) {
        _purchase->AddPackageBuyCount(productId, minus);
        // The refresh signals follow the counter change, so that a cell redrawn by them reads the
        // new count.
        if (Products::IsFreePackage(productId)) _signals->Fire<NotiRefreshSignal>();
        _signals->Fire<PackageCellRefreshSignal>();
        _items->AddTransactionUpdate(TableNames::purchase, {PurchaseParam::packageBuyCount});
    } else if (Products::IsPass(productId)) {
        _signals->Fire<PassPopupRefreshSignal>();
    }
}

// With a discount of 25, a count of 1 and a base price of 250, this gives 0.75 * 250 = 187.5. A
// balance of 187 is then refused, and 188 is enough.
float StoreManager::DailyShopPrice(const DailyShopInfo& info) {
    // Count and base price are multiplied as 64-bit integers, so a large product does not overflow
    // an `int` before it becomes a float.
    return static_cast<float>(100 - info.discountRate) / 100 * static_cast<float>(int64_t{info.count} * info.basePrice);
}

ItemType StoreManager::DailyShopCurrency(const DailyShopInfo& info) {
    const ItemType kind = StringExtension::GetItemType(info.itemId);
    if (kind != ItemType::Equipment && kind != ItemType::Scroll)
        Fail("itemId is out of range: the daily shop does not sell '{}'", info.itemId);
    return kind == ItemType::Equipment ? ItemType::Dia : ItemType::Gold;
}

// The currency comes first because it throws for an item the shop does not sell, before anything
// has changed. A balance equal to the price is enough.
void StoreManager::BuyDShopItem(DailyShopInfo& info) {
    const ItemType currency = DailyShopCurrency(info);
    const ItemData& item = _items->GetItemData(info.itemId);
    const bool inDia = currency == ItemType::Dia;
    const double price = DailyShopPrice(info);
    if (price > (inDia ? _consumable->dia : _consumable->gold).Value())
        return _signals->Fire(SystemSignal{inDia ? SystemPopupName::Dia : SystemPopupName::Gold});

    _items->SubItemValue(ItemUtil::GetItemId(currency), price);
    // This writes into the model's own slot, so the column queued next carries the sold mark along
    // with the cost and the goods.
    info.isSold = true;
    _tables->QueueColumns(TableNames::daily, {dailyParam::dailyShopItemList});
    _items->AddItemValue(item, info.count);
    _quests->AddDailyQuestValue(DailyQuestType::DailyShop, 1, false);
    // Copied now, because the slot behind `info` may hold another item by the time the save ends.
    const RewardDictionarySignal reward{{{info.itemId, info.count}}};
    _items->UpdateTable(true).Then(this, [this, reward] { _signals->Fire(reward); });
    // Fired without waiting for the save, so the slot is redrawn as sold at once, while the reward
    // is shown only after it.
    _signals->Fire<UpdateDailyShopSignal>();
}

// The overlay is already up when this is called, so the early return has to hide it as well. A
// price of 0 skips both the balance check and the payment.
void StoreManager::BuyGold(int count, int price) {
    if (price != 0 && _consumable->dia.Value() < price) {
        _signals->Fire(LoadingSignal{false});
        return _signals->Fire(SystemSignal{SystemPopupName::Dia});
    }
    if (price > 0) _items->SubItemValue(ItemUtil::GetItemId(ItemType::Dia), price);
    const std::string gold = ItemUtil::GetItemId(ItemType::Gold);
    _items->AddItemValue(gold, count);
    _items->UpdateTable(true)
        .Finally(this, [this] { _signals->Fire(LoadingSignal{false}); })
        .Then(this,
              [=, this] {
                  _signals->Fire(RewardDictionarySignal{{{gold, count}}});
                  // The balance logged is the one after the payment.
                  _log->Log_BuyGold(count, _consumable->dia.Value(), price);
              })
        .Catch(this, [=, this](const std::exception& error) { OnGoldPurchaseFailed(error, count, price); });
}

// Reverses `BuyGold` in the models. After a failed purchase of 500 gold for 20 dia, 20 dia come
// back and 500 gold go. After a free offer, the caller's daily count is lowered by 1 instead.
void StoreManager::OnGoldPurchaseFailed(const std::exception& error, int count, int price) {
    _signals->Fire(FailedRequestSignal(error));
    if (price > 0)
        _items->AddItemValue(ItemUtil::GetItemId(ItemType::Dia), price);
    else
        _daily->dailyGoldCount = _daily->dailyGoldCount.Value() - 1;
    _items->SubItemValue(ItemUtil::GetItemId(ItemType::Gold), count);
    // Logged last, so that the dia balance in the entry already includes the refund.
    _log->Log_BuyGold_Fail(count, _consumable->dia.Value(), price);
}

}  // namespace ww
