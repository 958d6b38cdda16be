/*
 * Simulates the advertisement service on the device. Calls set flags or are noted in a list, and
 * their events wait in _due until Update raises them, so none comes inside the call that caused
 * it. Update must therefore keep running; it also counts down the video and reports changes in
 * availability.
 */
#include "services/platform/local_ads.h"

#include <algorithm>
#include <utility>

#include "engine/device/device.h"
#include "engine/device/preferences.h"

namespace ww {
namespace {

constexpr const char* kConsentPreference = "AdConsentSeen";

}  // namespace

void LocalAds::Start(const std::string& appKey, const std::vector<AdUnit>& units) {
    _calls.push_back("Start " + appKey);
    _videoEnabled = std::ranges::count(units, AdUnit::RewardedVideo) > 0;
    // Only this platform asks before an app may track, and only once.
    if (Device::Get().platform == Platform::IOS && !Preferences::HasKey(kConsentPreference)) LoadConsentView();
}

void LocalAds::TrackNetworkState(bool track) {
    _tracksNetwork = track;
}

void LocalAds::ValidateIntegration() {
    _calls.push_back("ValidateIntegration");
}

void LocalAds::SetAdaptersDebug(bool debug) {
    _calls.push_back(fmt::format("SetAdaptersDebug {}", debug));
}

void LocalAds::OnApplicationPause(bool paused) {
    _calls.push_back(fmt::format("OnApplicationPause {}", paused));
    _paused = paused;
}

void LocalAds::ShowConsentView(const std::string& type) {
    _calls.push_back("ShowConsentView " + type);
    _consentShowing = true;
}

bool LocalAds::IsRewardedVideoAvailable() const {
    const bool cutOff = _tracksNetwork && Device::Get().reachability == Reachability::NotReachable;
    // A video that is showing makes the next one unavailable until it ends.
    return _videoEnabled && _inStock && !_video && !cutOff;
}

void LocalAds::ShowRewardedVideo(const std::string& placement) {
    if (IsRewardedVideoAvailable() && !IsPlacementCapped(placement))
        _video = Video{placement};
    else
        _due.push_back([this] { videoShowFailed.Invoke(); });
}

void LocalAds::LoadBanner() {
    _due.push_back([this] {
        _bannerLoaded = true;
        _bannerHidden = false;
        bannerLoaded.Invoke();
    });
}

void LocalAds::LoadInterstitial() {
    _calls.push_back("LoadInterstitial");
}

void LocalAds::Update(float seconds) {
    // The list is swapped out first, so an event queued by a handler waits for the next Update.
    for (const auto& raise : std::exchange(_due, {})) raise();
    // The order of the conditions stops the countdown while the app is paused.
    if (_video && !_paused && (_video->secondsLeft -= seconds) <= 0) {
        videoRewarded.Invoke(std::exchange(_video, {})->placement);
        videoClosed.Invoke();
    }
    if (const bool available = IsRewardedVideoAvailable(); std::exchange(_reportedAvailable, available) != available)
        videoAvailabilityChanged.Invoke(available);
}

// Closing early brings no reward, only videoClosed, and does nothing when no video is showing.
void LocalAds::CloseVideo() {
    if (std::exchange(_video, {})) _due.push_back([this] { videoClosed.Invoke(); });
}

void LocalAds::CloseConsent() {
    _consentShowing = false;
    // Stored only on closing, so a view left open is loaded again at the next Start on iOS.
    Preferences::SetInt(kConsentPreference, 1);
}

void LocalAds::LoadConsentView() {
    _due.push_back([this] { consentViewLoaded.Invoke(); });
}

}  // namespace ww
