#include "backend/ads/ad_manager.h"
#include "services/platform/games_service.h"
#include "services/platform/local_ads.h"
#include "sim/tour.h"

namespace ww::sim {

WW_TOUR(PlatformSheets) {
    tour.EnterLobby();
    auto& ads = tour.Get<LocalAds>();
    ads.ShowRewardedVideo(kDefaultRewardedVideo);
    tour.Shot("ad_video", 1.9f);
    tour.Tap("PlatformSheets/Video/Close");

    ads.LoadConsentView();
    tour.Shot("ad_consent");
    tour.Tap("PlatformSheets/Consent/Ok");

    auto& games = tour.Get<LocalGamesService>();
    games.Choose(0);
    // The answer is ignored, as only the sheet itself is wanted.
    games.Authenticate([](bool) {});
    tour.Shot("platform_sign_in");
}

}  // namespace ww::sim
