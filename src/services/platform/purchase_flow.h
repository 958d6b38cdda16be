#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/async/event.h"
#include "engine/text/text_key.h"

namespace ww {

/// Something that the game sells for money.
struct Product {
    std::string id;
    TextKey title;
    /// What the game would like to charge: "$4.99". The platform has the last word.
    std::string listPrice;
};

/// A product that has been paid for.
struct Purchase {
    std::string transactionId, productId;
    double revenue = 0;
    /// The ISO code.
    std::string currency;
    /// It has been reported before.
    bool isRepeat = false;
};

/// The phone platform's way of taking money. It owes the player a purchase until the game confirms that the goods are
/// saved.
class PurchaseFlow {
public:
    virtual ~PurchaseFlow() = default;

    virtual void SetProducts(std::vector<Product> products) = 0;
    /// As the player is to read it; empty for what is not on sale.
    virtual std::string DisplayPrice(const std::string& productId) const = 0;
    /// `onEnd` hears whether the player has paid; the purchase itself follows through `bought`.
    virtual void Buy(const std::string& productId, const Tracked* owner, std::function<void(bool)> onEnd) = 0;
    virtual void Confirm(const std::string& transactionId) = 0;
    /// Raises `bought` again for each purchase that was never confirmed, in this run or an earlier one.
    virtual void ReportUnconfirmed() = 0;

    Event<const Purchase&> bought;
};

}  // namespace ww
