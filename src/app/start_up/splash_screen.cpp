/*
 * Drives the title screen from its first display to the change to the main scene. ShowDone and
 * ChangeSplash enter LoginAndChangeToMainScene, which goes straight on, shows the buttons or calls
 * RestartLogin; a button press by a player with an account joins there too. StartUpChains does the
 * slow work and answers through Then and Catch: success leads on to the main scene or to the
 * nickname popup, failure brings the buttons back. _isTryingLogin changes together with the
 * buttons and keeps presses out while they are hidden.
 */
#include "app/start_up/splash_screen.h"

#include "app/start_up/splash_variant.h"
#include "app/start_up/start_up_chains.h"
#include "backend/ads/attribution_service.h"
#include "backend/signals.h"
#include "data/rogue_like_util.h"
#include "data/sheet/rows.h"
#include "engine/async/signal_bus.h"
#include "engine/core/log.h"
#include "foundation/ui/scene_changer.h"
#include "lobby/account/login_fail_popup.h"
#include "services/client/back_end_client.h"

namespace ww {
namespace {

constexpr int kInitAttempts = 10;
constexpr float kInitRetryDelay = 0.2f;

}  // namespace

WW_COMPONENT(SplashScreen);

void SplashScreen::Describe(Schema& schema) {
    ScreenBase::Describe(schema);
    schema.Required("splashScenes", _splashScenes);
    schema.Handler("OnPressedGuestLogin", this, &SplashScreen::OnPressedGuestLogin);
    schema.Handler("ChangeSplash", this, &SplashScreen::ChangeSplash);
}

// The listeners are in place before ShowDone starts a chain, because each long chain reports 0 as
// soon as it is called.
void SplashScreen::PreInit() {
    ScreenBase::PreInit();
    _popupManager->InitPopups();
    _chains->progressed.Subscribe(this, &SplashScreen::SetProgress);
    _chains->updateRequired.Subscribe(this, [this] { _popupManager->ShowPopup("UpdatePopup"); });
    SetLoginButtons(false);
    _sceneChanger->CompleteChangeScene();
}

void SplashScreen::ShowDone() {
    ScreenBase::ShowDone();
    LoginAndChangeToMainScene();
}

void SplashScreen::OnPressedGuestLogin(LoginType kind) {
    if (_isTryingLogin) return;
    // Kept beyond this call: without an account only a popup opens here, and KindToTry reads the
    // choice once RestartLogin runs.
    _onPressedLoginType = kind;
    if (_auth->IsCreatedAccount())
        RestartLogin();
    else
        _popupManager->ShowPopup(kind == LoginType::Guest ? "GuestLoginPopup" : "TermsPopup");
}

void SplashScreen::ChangeSplash() {
    // Read before SetLoginButtons(false) below, which sets _isTryingLogin and would make every
    // change look busy.
    const bool wasIdle = !_isTryingLogin;
    Variant().Self().SetActive(false);
    // Wraps round: with three pictures the index goes 0, 1, 2, 0. The list must not be empty.
    _splashCount = (_splashCount + 1) % _splashScenes.size();
    Variant().Self().SetActive(true);
    // The new picture has a gauge and buttons of its own, so it is given the current state. If the
    // buttons were showing, the start is decided afresh, which may bring them back.
    SetProgress(_progress);
    SetLoginButtons(false);
    if (wasIdle) LoginAndChangeToMainScene();
}

void SplashScreen::LoginAndChangeToMainScene() {
    _onPressedLoginType = LoginType::None;
    // The flag is consumed here, so it forces one new sign-in only. Clearing CurLoggedInType makes
    // IsSignedIn false, which sends LoginRoutine through LoginProcess instead of a mere reload.
    if (std::exchange(_auth->IsDuplicatedAccount, false)) {
        _auth->CurLoggedInType = LoginType::None;
        RestartLogin();
    } else if (_chains->IsSignedIn() && _chains->AreTablesCurrent()) {
        ChangeToMainSceneWithProgress();
    } else if (_auth->LastLoginType() == LoginType::None) {
        SetLoginButtons(true);
    } else {
        RestartLogin();
    }
}

void SplashScreen::RestartLogin() {
    // One sign-in at a time: a second would load the tables again under the lobby that the first one opens.
    if (_chains->IsRunning()) return;
    // An earlier routine may still be waiting between two attempts of TryInit, when no chain is
    // running yet.
    _loginRoutine.Stop();
    _loginRoutine = StartRoutine(LoginRoutine());
}

Routine SplashScreen::LoginRoutine() {
    SetLoginButtons(false);
    // Ten failed attempts, each followed by 0.2 s, add up to 2 s of waiting before the network
    // error is shown.
    for (int attempt = 0; attempt < kInitAttempts && !_auth->TryInit(); ++attempt) co_await Seconds(kInitRetryDelay);

    if (!_auth->IsInitialized()) {
        SetLoginButtons(true);
        _signalBus->Fire(kNetworkErrorSignal);
    } else if (!_chains->IsSignedIn())
        _chains->LoginProcess(KindToTry())
            .Then(this, &SplashScreen::OnSignedIn)
            .Catch(this, &SplashScreen::OnSignInFailed);
    else if (!HasNickname())
        _popupManager->ShowPopup("NicknamePopup");
    else
        ReloadTablesAndGoOn();
}

// A button pressed since the last automatic start wins, then the kind used last, then Guest.
LoginType SplashScreen::KindToTry() const {
    if (_onPressedLoginType != LoginType::None) return _onPressedLoginType;
    return _auth->LastLoginType() != LoginType::None ? _auth->LastLoginType() : LoginType::Guest;
}

bool SplashScreen::HasNickname() const {
    return !_client->UserNickName().empty();
}

// A finished sign-in without a nickname counts as a sign-up. LoginRoutine opens the same popup for
// a player already signed in, but sends no event.
void SplashScreen::OnSignedIn() {
    if (HasNickname()) return ChangeToMainSceneWithProgress();
    _attributionService->SendEvent(EventType::SignUp);
    _popupManager->ShowPopup("NicknamePopup");
}

// Also takes the failures of ReloadTablesAndGoOn. The cast gives null for errors that are no
// BackEndException, and these go to TellFailure.
void SplashScreen::OnSignInFailed(const std::exception& error) {
    Log::Warning("signing in failed: {}", error.what());
    SetLoginButtons(true);
    const auto* refusal = dynamic_cast<const BackEndException*>(&error);
    if (refusal && refusal->StatusCode == "401" && refusal->msg.find("serverStatus") != std::string::npos)
        _popupManager->ShowPopup<LoginFailPopup>().UpdateData(LoginFailType::Maintenance, "");
    else if (refusal && refusal->StatusCode == "403" && _auth->CurLoggedInType == LoginType::None)
        _popupManager->ShowPopup<LoginFailPopup>().UpdateData(LoginFailType::Blocked, refusal->ErrorCode);
    else
        TellFailure(error);
    // Must stay last: the 403 test above reads CurLoggedInType, which this call may clear.
    ForgetEndedSignIn(error);
}

void SplashScreen::TellFailure(const std::exception& error) {
    // The update popup says it already.
    if (dynamic_cast<const StartUpChains::UpdateRequired*>(&error)) return;
    if (dynamic_cast<const UnreadableContent*>(&error))
        return _signalBus->Fire(SystemSignal{"system_ContentUnreadable"});
    // Else the platform's sheet was cancelled, or the game itself could not go on.
    const bool isAnswer = dynamic_cast<const BackEndException*>(&error) != nullptr;
    _signalBus->Fire(isAnswer ? FailedRequestSignal(error, "system_SignInRefused")
                              : SystemSignal{"system_SignInIncomplete"});
}

void SplashScreen::ForgetEndedSignIn(const std::exception& error) {
    // Otherwise every press would try the ended sign-in again. Signing in anew shows a block or the maintenance.
    if (RogueLikeUtil::NeedsNewSignIn(error)) _auth->CurLoggedInType = LoginType::None;
}

// LoadTables raises no progress, so the gauge rests until the main scene's chain sets it to 0.
void SplashScreen::ReloadTablesAndGoOn() {
    _chains->LoadTables()
        .Then(this, &SplashScreen::ChangeToMainSceneWithProgress)
        .Catch(this, &SplashScreen::OnSignInFailed);
}

// On success the buttons stay hidden until the scene is gone. After a failure the sign-in still
// stands unless ForgetEndedSignIn drops it, so the next press reloads the rows instead of signing
// in.
void SplashScreen::ChangeToMainSceneWithProgress() {
    _chains->ChangeToMainSceneProcess()
        .Then(this, [this] { _sceneChanger->StartChangeScene("MainScene"); })
        .Catch(this, [this](const std::exception& error) {
            Log::Warning("loading failed: {}", error.what());
            SetLoginButtons(true);
            TellFailure(error);
            ForgetEndedSignIn(error);
        });
}

void SplashScreen::SetLoginButtons(bool on) {
    _isTryingLogin = !on;
    Variant().Offer(on ? OfferedKinds() : std::vector<LoginType>());
}

// An account last used as Guest is offered Guest alone; one last used with the platform's kind, or
// a device without an account, gets both.
std::vector<LoginType> SplashScreen::OfferedKinds() const {
    const LoginType platformKind = PlatformLoginType();
    if (_auth->IsCreatedAccount() && _auth->LastLoginType() != platformKind) return {LoginType::Guest};
    return {LoginType::Guest, platformKind};
}

void SplashScreen::SetProgress(float progress) {
    // Remembered so that ChangeSplash can hand it to the next picture.
    _progress = progress;
    Variant().SetProgress(progress);
}

}  // namespace ww
