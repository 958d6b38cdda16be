/*
 * Starts the default rewarded video and splits its one result callback into the two given here;
 * with no video ready, neither runs.
 */
#include "lobby/store/rewarded_video.h"

#include "backend/ads/ad_manager.h"
#include "backend/online/back_end_util_manager.h"

namespace ww {

void WatchVideo(const Tracked* owner, std::function<void()> onRewarded, std::function<void()> onEnd) {
    AdManager& ads = AdManager::Instance();
    if (!ads.IsRewardVideoReady(kDefaultRewardedVideo)) return;
    const DateTime now = Inject<BackEndUtilManager>()->GetServerUtcTime();
    ads.ShowRewardVideo(now, kDefaultRewardedVideo, owner, [onRewarded, onEnd](const std::string&, bool isRewarded) {
        // onEnd may be empty and is checked for it; onRewarded must be callable.
        if (onEnd) onEnd();
        if (isRewarded) onRewarded();
    });
}

}  // namespace ww
