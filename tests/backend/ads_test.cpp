/*
 * Drives rewarded videos, the banner and attribution events against the local ad and attribution
 * services. The ad action and the video callback write into one list of events, so the tests check
 * order as well as number. Init comes before Show, because it hands the manager its models and
 * registers the start and end actions.
 */
#include "back_end_test.h"
#include "backend/ads/ad_manager.h"
#include "backend/ads/attribution_service.h"
#include "services/platform/attribution_sdk.h"
#include "services/platform/local_ads.h"

namespace ww {
namespace {

using testing::ElementsAre;

class Ads : public BackEndTest {
protected:
    Ads() : BackEndTest(Platform::Android) {}

    void Init() {
        const auto note = [this](const char* event) { return [this, event] { events.push_back(event); }; };
        manager.Init(*Inject<PurchaseModel>(), *Inject<AttributionService>())
            .AddAdAction(this, note("start"), note("end"), true);
    }
    void Show() {
        manager.ShowRewardVideo(now, kDefaultRewardedVideo, this, [this](const std::string&, bool earned) {
            events.push_back(earned ? "earned" : "nothing");
        });
    }
    // Initialising on a phone leaves a start record, which is not counted here. Without it the
    // unsigned subtraction would wrap around.
    size_t Attributed() { return Inject<LocalAttribution>()->Records().size() - 1; }

    AdManager& manager = AdManager::Instance();
    Inject<LocalAds> ads;
    std::vector<std::string> events;
};

TEST_F(Ads, AWatchedVideoPaysOnceWhateverIsAskedMeanwhile) {
    Init();
    Show();
    Show();
    // At 0.1 seconds past the video's length its end is not yet reported, so the third Show still
    // falls into the same video and is dropped like the second.
    RunSeconds(LocalAds::kVideoSeconds + 0.1f);
    Show();
    EXPECT_THAT(events, ElementsAre("start"));
    RunSeconds(0.2f);
    EXPECT_THAT(events, ElementsAre("start", "end", "earned"));
    EXPECT_EQ(Attributed(), 1);
    EXPECT_TRUE(manager.IsRewardVideoReady(kDefaultRewardedVideo));
}

TEST_F(Ads, AVideoThatIsClosedOrCannotBeShownPaysNothingButEnds) {
    Init();
    Show();
    // A reward for another placement must not count, so closing the video still yields "nothing".
    ads->videoRewarded.Invoke("AnotherPlacement");
    ads->CloseVideo();
    RunSeconds(1);
    // For a capped placement the callback hears false before the end action as well as after it.
    ads->CapPlacement(kDefaultRewardedVideo);
    Show();
    RunSeconds(1);
    EXPECT_THAT(events, ElementsAre("start", "end", "nothing", "start", "nothing", "end", "nothing"));
    EXPECT_EQ(Attributed(), 0);
}

TEST_F(Ads, ListenersHearWhenVideosRunOutAndComeBack) {
    Init();
    std::vector<bool> heard;
    manager.AddAvailabilityAction(this, kDefaultRewardedVideo, [&](bool available) { heard.push_back(available); });
    for (const bool inStock : {true, false, true}) {
        ads->SetVideoInStock(inStock);
        RunFrames(2);
    }
    EXPECT_THAT(heard, ElementsAre(true, false, true));
}

TEST_F(Ads, APassHolderIsPaidAtOnce) {
    Init();
    Inject<PurchaseModel>()->passStartTimes[0] = now;
    Show();
    EXPECT_THAT(events, ElementsAre("earned"));
    EXPECT_FALSE(ads->IsVideoShowing());
}

TEST_F(Ads, TheBannerWaitsToBeAskedForAndReturnsAfterAPause) {
    WriteAsset("settings/AdSettings.xml", R"(<AdSettings IosKey="i" AndKey="a" IsUsingBanner="true"/>)");
    // Platform and settings must be in place before Init, which picks the key by platform: "i"
    // here, not "a".
    Device::Get().platform = Platform::IOS;
    Init();
    RunFrames();
    EXPECT_THAT(ads->Calls(), ElementsAre("Start i", "ShowConsentView pre"));
    manager.ShowBanner(false);
    EXPECT_FALSE(ads->IsBannerShowing());

    manager.ShowBanner(true);
    Device::Get().SetPaused(true);
    Device::Get().SetPaused(false);
    // The banner returns between 0.4 and 0.6 seconds after the pause ends.
    RunSeconds(0.4f);
    EXPECT_FALSE(ads->IsBannerShowing());
    RunSeconds(0.2f);
    EXPECT_TRUE(ads->IsBannerShowing());
}

using Attribution = BackEndTest;

TEST_F(Attribution, ReportsOnlyOnPhones) {
    const Inject<AttributionService> attribution;
    // Held as a reference, so the records made further down appear in it.
    const auto& records = Inject<LocalAttribution>()->Records();
    attribution->SendEvent(EventType::SignUp);
    EXPECT_TRUE(records.empty());

    Device::Get().platform = Platform::IOS;
    attribution->Initialize();
    attribution->SendPurchaseEvent(0.99, "USD", "t1");
    EXPECT_EQ(Json(records).dump(), R"([{"start":"iosapp000000","production":true},)"
                                    R"({"event":"ibuy00","revenue":0.99,"currency":"USD","transactionId":"t1"}])");
}

}  // namespace
}  // namespace ww
