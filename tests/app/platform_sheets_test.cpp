/*
 * Drives the rewarded-video and sign-in sheets from the lobby by tapping objects under
 * PlatformSheets, then checks what the caller was told, through a callback's flag or a promise,
 * and that the sheet is gone afterwards.
 */
#include "backend/ads/ad_manager.h"
#include "backend/online/back_end_auth_manager.h"
#include "services/platform/local_ads.h"
#include "support/game_test.h"

namespace ww {
namespace {

class Sheets : public GameTest {
protected:
    Sheets() { EnterLobby(); }

    Tracked owner;
};

TEST_F(Sheets, AVideoCountsDownAndPaysUnlessItIsClosed) {
    std::vector<bool> results;
    const auto show = [&] {
        AdManager::Instance().ShowRewardVideo(Clock::UtcNow(), kDefaultRewardedVideo, &owner,
                                              [&](const std::string&, bool earned) { results.push_back(earned); });
    };
    show();
    Wait(1.5f);
    EXPECT_THAT(ReadAll("PlatformSheets/Video"), testing::Contains("Reward in 4 s"));
    Tap("PlatformSheets/Video/Close");
    Wait(0.5f);
    show();
    Wait(LocalAds::kVideoSeconds + 0.5f);
    // The first showing, closed early, reports false, and the second, left to run half a second
    // past kVideoSeconds, reports true. Having exactly two entries also shows that the closed
    // video did not report again later.
    EXPECT_THAT(results, testing::ElementsAre(false, true));
    EXPECT_FALSE(TryFind("PlatformSheets/Video"));
}

TEST_F(Sheets, TheSignInSheetCancelsOrLinks) {
    auto& auth = Get<BackEndAuthManager>();
    const Promise<> cancelled = auth.ChangeGuestToFederation(LoginType::GooglePlay);
    Tap("PlatformSheets/SignIn/Cancel");
    EXPECT_TRUE(cancelled.IsRejected());

    const Promise<> linked = auth.ChangeGuestToFederation(LoginType::GooglePlay);
    Tap("PlatformSheets/SignIn/Second");
    Settle();
    EXPECT_TRUE(linked.IsResolved());
    EXPECT_FALSE(TryFind("PlatformSheets/SignIn"));
}

}  // namespace
}  // namespace ww
