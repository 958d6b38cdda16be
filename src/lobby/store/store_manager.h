#pragma once

#include <optional>

#include "backend/items/item_data_manager.h"
#include "data/setting/store_setting.h"
#include "engine/async/container.h"
#include "engine/async/routine.h"

namespace ww {

class AttributionService;
class BackEndClient;
class BackEndLogManager;
class BackEndUtilManager;
class DailyManager;
class PopupManager2;
class PurchaseFlow;
class PurchaseModel;
class SignalBus;
struct Purchase;

/// The rules of the store: products for money, the daily shop, and gold. Cost and goods always go in one transaction.
class StoreManager final : public Service, public PackageOpener {
public:
    void Initialize() override;

    /// Only starts the platform's purchase; the goods come through `ReceiveProduct`.
    void BuyItem(const StoreCellInfo& info);
    /// The purchase is confirmed once its goods are saved. Until then, each main scene hears of it again, and first
    /// asks the service whether its goods were saved in a run that ended before it could confirm it.
    void ReceiveProduct(const Purchase& purchase);
    std::string GetPriceById(const std::string& productId) const;
    /// A product sent by mail: the mail's claim saves it. An unknown one grants nothing and throws.
    ItemCounts ReceiveItem(const std::string& productId) override;
    /// Moves the product's purchase counters.
    void ReceiveItemSelection(const std::string& productId, int minus);

    /// The balance must cover all of it, but only the whole part is taken.
    static float DailyShopPrice(const DailyShopInfo& info);
    /// Diamonds for equipment and gold for scrolls. Throws for anything else.
    static ItemType DailyShopCurrency(const DailyShopInfo& info);
    /// `info` is the slot in the `DailyModel` itself.
    void BuyDShopItem(DailyShopInfo& info);
    /// A price of 0 is the free offer, which the caller has counted. The caller also shows the wait overlay.
    void BuyGold(int count, int price);

private:
    Routine ClaimUnconfirmed();
    /// Saves the goods with the purchase's id, and then confirms it.
    void Deliver(const Purchase& purchase);
    /// Resolves when the goods are saved.
    Promise<> GrantProduct(const Purchase& purchase);
    /// Tells the player that a paid purchase waits for the reload that follows.
    void KeepOwed();
    /// Grants the goods to the models and returns what to show; nothing for an unknown product.
    std::optional<ItemCounts> StageProduct(const std::string& productId);
    void StartPass(const std::string& productId);
    void OnGoldPurchaseFailed(const std::exception& error, int count, int price);

    Inject<PurchaseFlow> _purchaseFlow;
    Inject<BackEndClient> _client;
    Inject<AttributionService> _attribution;
    Inject<BackEndTableManager> _tables;
    Inject<ItemDataManager> _items;
    Inject<QuestManager> _quests;
    Inject<DailyManager> _dailyManager;
    Inject<BackEndLogManager> _log;
    Inject<BackEndUtilManager> _clock;
    Inject<PopupManager2> _popups;
    Inject<SignalBus> _signals;
    Inject<DailyModel> _daily;
    Inject<ConsumableModel> _consumable;
    Inject<PurchaseModel> _purchase;
    Inject<StoreSetting> _storeSetting;
};

}  // namespace ww
