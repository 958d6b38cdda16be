#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace ww {

class Image;
class LocalAds;
class LocalGamesService;
class LocalizedText;
class LocalPurchases;

/// What the local ads, games service and purchases put on screen. It only mirrors their state, and passes the buttons
/// on.
class PlatformSheets final : public Component {
public:
    /// One of the services has something to show.
    static bool IsNeeded();

    void Describe(Schema& schema) override;
    void Update() override;

private:
    void OnPressedCloseVideo();
    void OnPressedConsent();
    void OnPressedIdentity(int identity);
    void OnPressedCancelSignIn();
    void OnPressedPay();
    void OnPressedCancelPurchase();

    Inject<LocalAds> _ads;
    Inject<LocalGamesService> _gamesService;

    Inject<LocalPurchases> _purchases;
    Ref<Object> _video, _banner, _consent, _signIn, _purchase;
    Ref<Image> _videoProgress;
    Ref<LocalizedText> _countdown, _productTitle, _productPrice;
    /// By identity.
    std::vector<Ref<Object>> _lastUsedMarks;
};

}  // namespace ww
