#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/core/date_time.h"
#include "engine/core/ordered_map.h"
#include "engine/scene/component.h"

namespace ww {

class AdsSdk;
class AttributionService;
class PurchaseModel;

/// The one placement that the game uses.
inline const std::string kDefaultRewardedVideo = "DefaultRewardedVideo";

/// settings/AdSettings.xml.
struct AdSettings {
    void Describe(Schema& schema);

    std::string IosKey, AndKey;
    bool IsAdDebug = false;
    bool IsUsingReward = false, IsUsingInter = false, IsUsingBanner = false;
};

/// Shows rewarded videos and the banner. It lasts for the run, on an object of its own.
class AdManager final : public Component {
public:
    using VideoCallback = std::function<void(const std::string& placementName, bool isRewarded)>;

    /// Made at first use.
    static AdManager& Instance();

    /// Only the first call does anything, and none does without the settings asset.
    AdManager& Init(PurchaseModel& purchaseModel, AttributionService& attributionService, bool isAdRemove = false,
                    bool isDevServer = false);
    /// The actions run when a video is asked for, and just before its result is delivered.
    AdManager& AddAdAction(const Tracked* owner, std::function<void()> adStartAction, std::function<void()> adEndAction,
                           bool resetAll);
    AdManager& RemoveAllAdAction();
    AdManager& AddAvailabilityAction(const Tracked* owner, const std::string& placement,
                                     std::function<void(bool)> action);
    AdManager& RemoveAllAvailabilityActions();

    bool IsRewardVideoReady(const std::string& placement) const;
    /// A pass holder is rewarded inside the call. A video that cannot be shown reports "not earned" twice. A request
    /// made before the last one's result was delivered is ignored.
    void ShowRewardVideo(DateTime curUtcTime, const std::string& placement, const Tracked* owner,
                         VideoCallback onEndVideoAction);

    void ShowBanner(bool isAlwaysShow);
    void HideBanner(bool isAlwaysHide);
    bool IsLoadedBanner() const { return _isLoadedBanner; }

private:
    struct Video {
        std::string placement;
        Event<const std::string&, bool> ended;
        bool isRewarded = false;
        bool isClosed = false;
    };

    void StartSdk();
    void ListenToSdk();
    void OnVideoClosed();
    void DeliverResult();
    void TellAvailability();
    void OnBannerLoaded();
    void OnApplicationPause(bool paused);
    bool UsesBanner() const { return _settings && _settings->IsUsingBanner && !_isRemovedAd; }

    Inject<AdsSdk> _sdk;
    /// Empty until set-up is done.
    std::optional<AdSettings> _settings;
    const PurchaseModel* _purchaseModel = nullptr;
    Ref<AttributionService> _attributionService;
    bool _isRemovedAd = false;

    Event<> _adStartAction, _adEndAction;
    std::optional<Video> _video;
    OrderedMap<std::string, Event<bool>> _availabilityActions;
    bool _isVideoAvailability = false;

    bool _isLoadedBanner = false, _showingBanner = false, _isCannotShow = false;
    RoutineHandle _delayedBanner;
};

}  // namespace ww
