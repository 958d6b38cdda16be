/*
 * Runs one rewarded video at a time and keeps the banner in step with what the game asked for.
 * Init reads the settings and subscribes to the SDK, whose events then drive everything.
 * ShowRewardVideo stores the request in _video, the reward event marks it, and closing or failing
 * leads after a short delay to DeliverResult, which empties _video for the next request. The
 * banner rests on three flags: loaded, wanted and locked.
 */
#include "backend/ads/ad_manager.h"

#include <utility>

#include "backend/ads/attribution_service.h"
#include "backend/models/purchase_model.h"
#include "engine/core/assets.h"
#include "engine/device/device.h"
#include "services/platform/ads_sdk.h"

namespace ww {
namespace {

constexpr std::string_view kSettingsPath = "settings/AdSettings.xml";
// A reward reported within this time after the video closed still counts, because _video is kept
// until the result is delivered.
constexpr float kResultDelay = 0.2f;
constexpr float kBannerResumeDelay = 0.5f;

}  // namespace

void AdSettings::Describe(Schema& schema) {
    schema.Required("IosKey", IosKey);
    schema.Required("AndKey", AndKey);
    schema.Field("IsAdDebug", IsAdDebug);
    schema.Field("IsUsingReward", IsUsingReward);
    schema.Field("IsUsingInter", IsUsingInter);
    schema.Field("IsUsingBanner", IsUsingBanner);
}

AdManager& AdManager::Instance() {
    auto& instance = PerRun<Ref<AdManager>>();
    if (!instance) {
        Object& object = Object::Create("[Pell] AdManager");
        object.KeepAcrossScenes();
        instance = &object.Add<AdManager>();
        // Subscribed before Init, so pauses can arrive while there are no settings; UsesBanner
        // covers that case.
        Device::Get().pauseChanged.Subscribe(instance.Get(), &AdManager::OnApplicationPause);
    }
    return *instance;
}

AdManager& AdManager::Init(PurchaseModel& purchaseModel, AttributionService& attributionService, bool isAdRemove,
                           bool isDevServer) {
    // Filled settings mark a finished set-up, so later calls change nothing, not even the ad
    // removal flag. Without the asset _settings stays empty and ShowRewardVideo answers "not
    // earned".
    if (_settings || !Assets::Exists(kSettingsPath)) return *this;
    _settings = ReadAsset<AdSettings>(kSettingsPath);
    _purchaseModel = &purchaseModel;
    _attributionService = &attributionService;
    _isRemovedAd = isDevServer || isAdRemove;

    // Listening comes before starting, so that no early event is missed.
    ListenToSdk();
    if (!isDevServer) StartSdk();
    if (_settings->IsAdDebug) {
        _sdk->ValidateIntegration();
        _sdk->SetAdaptersDebug(true);
    }
    if (!isAdRemove && _settings->IsUsingBanner) _sdk->LoadBanner();
    if (!isAdRemove && _settings->IsUsingInter) _sdk->LoadInterstitial();
    return *this;
}

void AdManager::StartSdk() {
    std::vector<AdUnit> units;
    if (_settings->IsUsingReward) units.push_back(AdUnit::RewardedVideo);
    if (_settings->IsUsingInter) units.push_back(AdUnit::Interstitial);
    if (_settings->IsUsingBanner) units.push_back(AdUnit::Banner);
    // Every platform other than iOS takes AndKey.
    _sdk->Start(Device::Get().platform == Platform::IOS ? _settings->IosKey : _settings->AndKey, units);
    _sdk->TrackNetworkState(true);
}

// A unit that is switched off raises nothing but a failed show, which must be heard to end the request.
void AdManager::ListenToSdk() {
    AdsSdk& sdk = *_sdk;
    sdk.consentViewLoaded.Subscribe(this, [this] { _sdk->ShowConsentView("pre"); });
    sdk.bannerLoaded.Subscribe(this, &AdManager::OnBannerLoaded);
    sdk.videoClosed.Subscribe(this, &AdManager::OnVideoClosed);
    // A failed show ends like a closed video; isRewarded is still false, so the result is "not
    // earned".
    sdk.videoShowFailed.Subscribe(this, &AdManager::OnVideoClosed);
    sdk.videoRewarded.Subscribe(this, [this](const std::string& placement) {
        // A reward for another placement, or one that comes after delivery, is dropped.
        if (_video && _video->placement == placement) _video->isRewarded = true;
    });
    sdk.videoAvailabilityChanged.Subscribe(this, [this](bool available) {
        _isVideoAvailability = available;
        TellAvailability();
    });
}

AdManager& AdManager::AddAdAction(const Tracked* owner, std::function<void()> adStartAction,
                                  std::function<void()> adEndAction, bool resetAll) {
    // Drops the actions of every owner, not just this one's.
    if (resetAll) RemoveAllAdAction();
    _adStartAction.Subscribe(owner, std::move(adStartAction));
    _adEndAction.Subscribe(owner, std::move(adEndAction));
    return *this;
}

AdManager& AdManager::RemoveAllAdAction() {
    _adStartAction.Clear();
    _adEndAction.Clear();
    return *this;
}

AdManager& AdManager::AddAvailabilityAction(const Tracked* owner, const std::string& placement,
                                            std::function<void(bool)> action) {
    // The action is not called on adding; it first hears the state at the next TellAvailability.
    _availabilityActions.GetOrAdd(placement).Subscribe(owner, std::move(action));
    return *this;
}

AdManager& AdManager::RemoveAllAvailabilityActions() {
    _availabilityActions.Clear();
    return *this;
}

bool AdManager::IsRewardVideoReady(const std::string& placement) const {
    return _sdk->IsRewardedVideoAvailable() && !_sdk->IsPlacementCapped(placement);
}

void AdManager::ShowRewardVideo(DateTime curUtcTime, const std::string& placement, const Tracked* owner,
                                VideoCallback onEndVideoAction) {
    if (_video) return;
    if (!_settings) return onEndVideoAction(placement, false);
    // This way out runs neither the start nor the end actions, and sends no AdCompleted event.
    if (_purchaseModel->AdRemove(curUtcTime)) return onEndVideoAction(placement, true);

    _adStartAction.Invoke();
    // Stored before the SDK is asked to show, so that its events find the request.
    _video = Video{placement};
    _video->ended.Subscribe(owner, std::move(onEndVideoAction));
    if (!IsRewardVideoReady(placement)) _video->ended.Invoke(placement, false);
    _sdk->ShowRewardedVideo(placement);
}

void AdManager::OnVideoClosed() {
    // The exchange lets only the first close or failure schedule a delivery. A second delivery
    // would find _video empty and dereference it.
    if (_video && !std::exchange(_video->isClosed, true))
        CallAfter(this, Seconds(kResultDelay), [this] { DeliverResult(); });
    TellAvailability();
}

void AdManager::DeliverResult() {
    // Taken out before the callbacks run, so that a callback may ask for the next video at once.
    const Video video = *std::exchange(_video, {});
    _adEndAction.Invoke();
    video.ended.Invoke(video.placement, video.isRewarded);
    if (video.isRewarded) _attributionService->SendEvent(EventType::AdCompleted);
}

void AdManager::TellAvailability() {
    // Loops over a copy, so an action may add or clear actions meanwhile.
    for (const auto& [placement, action] : OrderedMap(_availabilityActions))
        action.Invoke(_isVideoAvailability && !_sdk->IsPlacementCapped(placement));
}

// HideBanner(true) locks the banner: ShowBanner(false) then does nothing, while ShowBanner(true)
// shows it and lifts the lock.
void AdManager::ShowBanner(bool isAlwaysShow) {
    if (!UsesBanner() || (_isCannotShow && !isAlwaysShow)) return;
    // If nothing is loaded yet, this only starts the loading; _showingBanner then tells
    // OnBannerLoaded to display it.
    _isLoadedBanner ? _sdk->DisplayBanner() : _sdk->LoadBanner();
    _showingBanner = true;
    _isCannotShow = false;
}

void AdManager::HideBanner(bool isAlwaysHide) {
    if (!_settings) return;
    if (_isLoadedBanner) _sdk->HideBanner();
    _showingBanner = false;
    // With |= a later HideBanner(false) cannot lift the lock.
    _isCannotShow |= isAlwaysHide;
}

void AdManager::OnBannerLoaded() {
    // Set first, or ShowBanner below would load again instead of displaying. A banner that nobody
    // asked for is hidden and locked.
    _isLoadedBanner = true;
    if (UsesBanner()) return _showingBanner ? ShowBanner(true) : HideBanner(true);
    _showingBanner = false;
    _sdk->DestroyBanner();
}

void AdManager::OnApplicationPause(bool paused) {
    _sdk->OnApplicationPause(paused);
    // A new pause within the 0.5 s cancels the pending show, which would otherwise appear over a
    // paused game.
    _delayedBanner.Stop();
    if (!UsesBanner()) return;
    if (paused)
        HideBanner(false);
    else
        _delayedBanner = CallAfter(this, Seconds(kBannerResumeDelay), [this] { ShowBanner(false); });
}

}  // namespace ww
