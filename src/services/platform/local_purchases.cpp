/*
 * Runs one test order at a time and keeps the paid but unconfirmed purchases as a JSON array in
 * the preferences. `Buy` opens an order, `Pay` turns it into a stored purchase and announces it,
 * and `Confirm` removes it by transaction id. What is never confirmed stays stored, so
 * `ReportUnconfirmed` can raise it again in a later run.
 */
#include "services/platform/local_purchases.h"

#include <algorithm>
#include <utility>

#include "engine/core/json.h"
#include "engine/device/preferences.h"
#include "engine/text/number_text.h"
#include "services/embedded/secrets.h"

namespace ww {
namespace {

constexpr const char* kUnconfirmedPreference = "UnconfirmedPurchases";
constexpr const char* kCurrency = "USD";

void StoreUnconfirmed(const std::vector<Purchase>& purchases) {
    Json stored = Json::array();
    // The currency is not stored; `Unconfirmed` fills in the constant again when it reads.
    for (const Purchase& purchase : purchases)
        stored.push_back(
            {{"id", purchase.transactionId}, {"product", purchase.productId}, {"revenue", purchase.revenue}});
    Preferences::SetString(kUnconfirmedPreference, stored.dump());
}

/// Unique across devices and reinstalls, as a platform's are: the game keeps the ids of the purchases that it has
/// delivered with the player's rows, which several devices may share.
std::string NewTransactionId() {
    return fmt::format("test-{}", secrets::NewId());
}

/// 4.99 for "$4.99".
double AmountOf(std::string_view price) {
    // Without a digit the search returns `npos`, which `min` turns into the full length, since
    // removing more than the view holds is undefined.
    price.remove_prefix(std::min(price.find_first_of("0123456789"), price.size()));
    return TryParseDouble(price).value_or(0);
}

}  // namespace

std::string LocalPurchases::DisplayPrice(const std::string& productId) const {
    const Product* product = FindProduct(productId);
    return product ? product->listPrice : "";
}

void LocalPurchases::Buy(const std::string& productId, const Tracked* owner, std::function<void(bool)> onEnd) {
    const Product* product = FindProduct(productId);
    if (!product || _order) return onEnd(false);
    _order = *product;
    // Drops the listener of the previous order, which would otherwise hear how this one ends.
    _orderEnded.Clear();
    _orderEnded.Subscribe(owner, std::move(onEnd));
}

void LocalPurchases::Pay() {
    if (!_order) return;
    const Purchase purchase{NewTransactionId(), _order->id, AmountOf(_order->listPrice), kCurrency};
    std::vector<Purchase> owed = Unconfirmed();
    owed.push_back(purchase);
    // Stored before anyone is told, so a listener of `bought` can confirm at once and `Confirm`
    // finds the entry.
    StoreUnconfirmed(owed);
    EndOrder(true);
    bought.Invoke(purchase);
}

void LocalPurchases::Confirm(const std::string& transactionId) {
    std::vector<Purchase> owed = Unconfirmed();
    std::erase_if(owed, [&](const Purchase& purchase) { return purchase.transactionId == transactionId; });
    StoreUnconfirmed(owed);
}

void LocalPurchases::ReportUnconfirmed() {
    // The loop runs over a fresh copy, so a listener may confirm while it is under way.
    for (const Purchase& purchase : Unconfirmed()) bought.Invoke(purchase);
}

std::vector<Purchase> LocalPurchases::Unconfirmed() {
    std::vector<Purchase> purchases;
    for (const Json& stored : Json::parse(Preferences::GetString(kUnconfirmedPreference, "[]")))
        purchases.push_back({stored.at("id"), stored.at("product"), stored.at("revenue"), kCurrency, true});
    return purchases;
}

const Product* LocalPurchases::FindProduct(const std::string& productId) const {
    const auto found = std::ranges::find(_products, productId, &Product::id);
    // Points into `_products` and is good only until `SetProducts` replaces them, which is why
    // `Buy` copies the product into the order.
    return found == _products.end() ? nullptr : &*found;
}

void LocalPurchases::EndOrder(bool paid) {
    // Empties the order before the listener is called, so the listener sees none open, and ending
    // twice reports once.
    if (std::exchange(_order, {})) _orderEnded.Invoke(paid);
}

}  // namespace ww
