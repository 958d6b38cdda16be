/*
 * Takes the game from the title through sign-in, both when it succeeds and when the service or the
 * player stops it. Service faults are arranged through the tour's operator just before the step
 * that should meet them, and a signed-in game is sent back by GoSplash to meet them on a new
 * start.
 */
#include "backend/online/back_end_auth_manager.h"
#include "engine/core/json.h"
#include "services/client/back_end_client.h"
#include "services/embedded/service_operator.h"
#include "sim/tour.h"

namespace ww::sim {

WW_TOUR(FirstStart) {
    constexpr int kSlowAnswers = 10;
    Device::Get().platform = Platform::Android;
    tour.Start();
    tour.Shot("title", 2);
    tour.Tap("ChangeSplash");
    tour.Shot("title_peaks", 2);
    tour.Tap("Guest");
    tour.Shot("guest_notice");
    tour.Tap("GuestLoginPopup/Agree");
    tour.Tap("Terms/Checkbox");
    tour.Shot("terms");
    tour.Tap("Privacy/Checkbox");
    // Slowed before the last agreement is given, so that the loading picture is taken while
    // answers are still outstanding.
    tour.Get<BackEndClient>().SetLatency(kSlowAnswers);
    tour.Tap("TermsPopup/Agree");
    tour.Shot("title_loading", 1);
    tour.WaitForPopup("NicknamePopup");
    tour.Tap("NicknamePopup/InputField");
    tour.Type("x");
    tour.Tap("NicknamePopup/Ok");
    tour.Shot("nickname_refused");
    tour.Operator().ExpireTokens();
    tour.Tap("NicknamePopup/Ok");
    tour.Shot("nickname_sign_in_renewed");
    tour.WaitForPopup("NicknamePopup");
    tour.Tap("NicknamePopup/InputField");
    tour.Type("Keeper");
    // Nothing is retyped after this failure: the second Ok sends the same name and has to reach
    // MainScene, so the tour counts on the failure answering one call.
    tour.Operator().FailCall(BackEndOperation::UpdateNickname, 500);
    tour.Tap("NicknamePopup/Ok");
    tour.Shot("nickname_server_refused");
    tour.Tap("NicknamePopup/Ok");
    tour.WaitForScene("MainScene");
    tour.Shot("fader", 0);
}

WW_TOUR(RefusedStarts) {
    const auto startAgain = [&](std::string_view popup, std::string_view picture) {
        tour.Get<BackEndAuthManager>().GoSplash(LogoutType::Retrying);
        tour.Step();
        tour.WaitForPopup(popup);
        tour.Shot(picture);
    };
    tour.SignIn();
    tour.Operator().SetLatestVersion("99.0.0", 2);
    startAgain("UpdatePopup", "update");
    // The version set above stays in force, so the block has to show its own popup in spite of it.
    tour.Operator().Block(Tour::kNickname, "Cheating in the ranking");
    startAgain("LoginFailPopup", "blocked");
    tour.Operator().SetMaintenance(true);
    tour.Start();
    tour.WaitForPopup("LoginFailPopup");
    tour.Shot("maintenance");
}

WW_TOUR(FailedSignIns) {
    const auto startAgain = [&](std::string_view picture) {
        tour.Get<BackEndAuthManager>().GoSplash(LogoutType::Retrying);
        tour.Step();
        tour.WaitFor("Guest");
        tour.Shot(picture);
    };
    Device::Get().platform = Platform::Android;
    tour.Start();
    tour.Tap("GooglePlay");
    for (const char* path : {"Terms/Checkbox", "Privacy/Checkbox", "TermsPopup/Agree", "PlatformSheets/SignIn/Cancel"})
        tour.Tap(path);
    tour.WaitFor("GooglePlay");
    tour.Shot("title_platform_cancelled");

    tour.SignIn();
    tour.Operator().SetOffline(true);
    startAgain("title_unreachable");
    // Lifted before the next failure is set, because a call has to reach the service to be
    // answered with 500.
    tour.Operator().SetOffline(false);
    tour.Operator().FailCall(BackEndOperation::TokenSignIn, 500);
    startAgain("title_refused");
}

WW_TOUR(UnreadableContent) {
    tour.SignIn();
    // A chart of one row with itemInfo alone, published after sign-in so that the new start has to
    // load it.
    tour.Operator().PublishChart("StageRewardChart", Json::array({{{"itemInfo", "item_dia"}}}));
    tour.Get<BackEndAuthManager>().GoSplash(LogoutType::Retrying);
    tour.Step();
    tour.WaitFor("Guest");
    tour.Shot("title_content_unreadable", 0.3f);
}

}  // namespace ww::sim
