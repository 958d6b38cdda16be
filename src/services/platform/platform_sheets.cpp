/*
 * Mirrors the local services on five sheets, polling them each frame instead of listening for
 * events. `IsNeeded` answers from the same five conditions before any instance exists, and
 * `Update` then fills and toggles the sheets by them. The button handlers change only the
 * services, so a sheet closes when the next `Update` reads the new state.
 */
#include "services/platform/platform_sheets.h"

#include "engine/text/localized_text.h"
#include "engine/ui/image.h"
#include "services/platform/games_service.h"
#include "services/platform/local_ads.h"
#include "services/platform/local_purchases.h"

namespace ww {

WW_COMPONENT(PlatformSheets);

bool PlatformSheets::IsNeeded() {
    const LocalAds& ads = *Inject<LocalAds>();
    // These conditions match the `SetActive` calls in `Update`. A sheet added there but not here
    // would not appear until another one had caused the prefab to be made.
    return ads.IsVideoShowing() || ads.IsBannerShowing() || ads.IsConsentShowing() ||
           Inject<LocalGamesService>()->IsAsking() || Inject<LocalPurchases>()->OpenOrder();
}

void PlatformSheets::Describe(Schema& schema) {
    schema.Field("video", _video);
    schema.Field("banner", _banner);
    schema.Field("consent", _consent);
    schema.Field("signIn", _signIn);
    schema.Field("purchase", _purchase);
    schema.Field("productTitle", _productTitle);
    schema.Field("productPrice", _productPrice);
    schema.Field("videoProgress", _videoProgress);
    schema.Field("countdown", _countdown);
    schema.Field("lastUsedMarks", _lastUsedMarks);
    schema.Handler("OnPressedCloseVideo", this, &PlatformSheets::OnPressedCloseVideo);
    schema.Handler("OnPressedConsent", this, &PlatformSheets::OnPressedConsent);
    schema.Handler("OnPressedIdentity", this, &PlatformSheets::OnPressedIdentity);
    schema.Handler("OnPressedCancelSignIn", this, &PlatformSheets::OnPressedCancelSignIn);
    schema.Handler("OnPressedPay", this, &PlatformSheets::OnPressedPay);
    schema.Handler("OnPressedCancelPurchase", this, &PlatformSheets::OnPressedCancelPurchase);
}

void PlatformSheets::Update() {
    if (!_ads) return;
    if (_ads->IsVideoShowing()) {
        // The bar fills as the time runs out: with 2 of 5 seconds left it stands at 1 - 2 / 5 =
        // 0.6.
        _videoProgress->SetFillAmount(1 - _ads->VideoSecondsLeft() / LocalAds::kVideoSeconds);
        // Rounded up, so 4.2 seconds left reads 5, and 0 is not shown while time remains.
        _countdown->SetArgument("seconds", CeilToInt(_ads->VideoSecondsLeft()));
    }
    if (_gamesService->IsAsking())
        for (int identity = 0; const Ref<Object>& mark : _lastUsedMarks)
            mark->SetActive(identity++ == LocalGamesService::StoredIdentity());

    const std::optional<Product>& order = _purchases->OpenOrder();
    if (order) {
        _productTitle->SetKey(order->title);
        _productPrice->SetText(_purchases->DisplayPrice(order->id));
    }
    // The sheets are switched only after their contents are set, so none opens with the text of an
    // earlier order.
    _purchase->SetActive(order.has_value());
    _video->SetActive(_ads->IsVideoShowing());
    _banner->SetActive(_ads->IsBannerShowing());
    _consent->SetActive(_ads->IsConsentShowing());
    _signIn->SetActive(_gamesService->IsAsking());
}

void PlatformSheets::OnPressedCloseVideo() {
    _ads->CloseVideo();
}

void PlatformSheets::OnPressedConsent() {
    _ads->CloseConsent();
}

void PlatformSheets::OnPressedIdentity(int identity) {
    _gamesService->Choose(identity);
}

void PlatformSheets::OnPressedCancelSignIn() {
    _gamesService->Cancel();
}

void PlatformSheets::OnPressedPay() {
    // Does nothing once the order has ended, so a second press cannot add a second purchase.
    _purchases->Pay();
}

void PlatformSheets::OnPressedCancelPurchase() {
    _purchases->Cancel();
}

}  // namespace ww
