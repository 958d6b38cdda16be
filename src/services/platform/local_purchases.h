#pragma once

#include <optional>

#include "services/platform/purchase_flow.h"

namespace ww {

/// Test purchases, which take no money. An order stays open until the player pays or cancels on the purchase sheet.
class LocalPurchases final : public PurchaseFlow {
public:
    void SetProducts(std::vector<Product> products) override { _products = std::move(products); }
    std::string DisplayPrice(const std::string& productId) const override;
    /// Ends at once, unpaid, for an unknown product and while another order is open.
    void Buy(const std::string& productId, const Tracked* owner, std::function<void(bool)> onEnd) override;
    void Confirm(const std::string& transactionId) override;
    void ReportUnconfirmed() override;

    // What the sheet shows, and its buttons.
    const std::optional<Product>& OpenOrder() const { return _order; }
    void Pay();
    void Cancel() { EndOrder(false); }

    /// Oldest first. They are kept on the device.
    static std::vector<Purchase> Unconfirmed();

private:
    const Product* FindProduct(const std::string& productId) const;
    void EndOrder(bool paid);

    std::vector<Product> _products;
    std::optional<Product> _order;
    Event<bool> _orderEnded;
};

}  // namespace ww
