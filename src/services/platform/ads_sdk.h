#pragma once

#include <string>
#include <vector>

#include "engine/async/event.h"
#include "engine/core/enum.h"

namespace ww {

WW_ENUM(AdUnit, RewardedVideo, Interstitial, Banner);

/// The service that shows advertisements. Its events come on the main thread, never inside the call that caused them.
class AdsSdk {
public:
    virtual ~AdsSdk() = default;

    virtual void Start(const std::string& appKey, const std::vector<AdUnit>& units) = 0;
    virtual void TrackNetworkState(bool track) = 0;
    virtual void ValidateIntegration() = 0;
    virtual void SetAdaptersDebug(bool debug) = 0;
    virtual void OnApplicationPause(bool paused) = 0;
    virtual void ShowConsentView(const std::string& type) = 0;

    virtual bool IsRewardedVideoAvailable() const = 0;
    virtual bool IsPlacementCapped(const std::string& placement) const = 0;
    /// Always ends in `videoClosed` or `videoShowFailed`.
    virtual void ShowRewardedVideo(const std::string& placement) = 0;

    /// The banner has the standard size and lies at the bottom of the screen.
    virtual void LoadBanner() = 0;
    virtual void DisplayBanner() = 0;
    virtual void HideBanner() = 0;
    virtual void DestroyBanner() = 0;
    virtual void LoadInterstitial() = 0;

    /// Comes with its placement, before `videoClosed`.
    Event<const std::string&> videoRewarded;
    Event<> videoClosed, videoShowFailed;
    Event<bool> videoAvailabilityChanged;
    Event<> bannerLoaded, consentViewLoaded;
};

}  // namespace ww
