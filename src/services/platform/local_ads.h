#pragma once

#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "services/platform/ads_sdk.h"

namespace ww {

/// Advertisements that advertise nothing. This is their state and timing; `PlatformSheets` shows them.
class LocalAds final : public AdsSdk {
public:
    static constexpr float kVideoSeconds = 5;

    void Start(const std::string& appKey, const std::vector<AdUnit>& units) override;
    void TrackNetworkState(bool track) override;
    void ValidateIntegration() override;
    void SetAdaptersDebug(bool debug) override;
    void OnApplicationPause(bool paused) override;
    void ShowConsentView(const std::string& type) override;

    bool IsRewardedVideoAvailable() const override;
    bool IsPlacementCapped(const std::string& placement) const override { return _capped.contains(placement); }
    void ShowRewardedVideo(const std::string& placement) override;

    void LoadBanner() override;
    void DisplayBanner() override { _bannerHidden = false; }
    void HideBanner() override { _bannerHidden = true; }
    void DestroyBanner() override { _bannerLoaded = false; }
    void LoadInterstitial() override;

    /// Plays the video on and raises the events that are due. Once per frame, with unscaled time.
    void Update(float seconds);

    // What the sheets show, and their buttons.
    bool IsVideoShowing() const { return _video.has_value(); }
    float VideoSecondsLeft() const { return _video ? _video->secondsLeft : 0; }
    /// Ends the video early, without its reward.
    void CloseVideo();
    bool IsBannerShowing() const { return _bannerLoaded && !_bannerHidden; }
    bool IsConsentShowing() const { return _consentShowing; }
    void CloseConsent();

    // What a network would decide.
    void SetVideoInStock(bool inStock) { _inStock = inStock; }
    void CapPlacement(const std::string& placement) { _capped.insert(placement); }
    /// Raises `consentViewLoaded` in the next frame.
    void LoadConsentView();

    /// The calls that have no other effect, in order.
    const std::vector<std::string>& Calls() const { return _calls; }

private:
    struct Video {
        std::string placement;
        float secondsLeft = kVideoSeconds;
    };

    std::optional<Video> _video;
    std::set<std::string> _capped;
    bool _videoEnabled = false, _inStock = true, _reportedAvailable = false;
    bool _tracksNetwork = false, _paused = false;
    bool _bannerLoaded = false, _bannerHidden = false, _consentShowing = false;
    std::vector<std::function<void()>> _due;
    std::vector<std::string> _calls;
};

}  // namespace ww
