#pragma once

#include "backend/online/back_end_auth_manager.h"
#include "foundation/screens/screen_base.h"
#include "lobby/account/sign_in_flow.h"

namespace ww {

class AttributionService;
class BackEndClient;
class PopupManager2;
class SceneChanger;
class SignalBus;
class SplashVariant;
class StartUpChains;

/// The title screen. It signs the player in, loads what the main scene needs and goes there; whenever it cannot go on
/// by itself, it shows the sign-in buttons.
class SplashScreen final : public ScreenBase, public SignInFlow {
public:
    void Describe(Schema& schema) override;
    void PreInit() override;
    void ShowDone() override;

    void RestartLogin() override;

private:
    void OnPressedGuestLogin(LoginType kind);
    void ChangeSplash();

    void LoginAndChangeToMainScene();
    Routine LoginRoutine();
    LoginType KindToTry() const;
    bool HasNickname() const;
    void OnSignedIn();
    void OnSignInFailed(const std::exception& error);
    void ForgetEndedSignIn(const std::exception& error);
    void ReloadTablesAndGoOn();
    void ChangeToMainSceneWithProgress();

    void SetLoginButtons(bool on);
    std::vector<LoginType> OfferedKinds() const;
    void SetProgress(float progress);
    SplashVariant& Variant() const { return *_splashScenes.at(_splashCount); }

    std::vector<Ref<SplashVariant>> _splashScenes;
    Inject<AttributionService> _attributionService;
    Inject<BackEndAuthManager> _auth;
    Inject<BackEndClient> _client;
    Inject<PopupManager2> _popupManager;
    Inject<SceneChanger> _sceneChanger;
    Inject<SignalBus> _signals;
    Inject<StartUpChains> _chains;

    size_t _splashCount = 0;
    float _progress = 0;
    /// Whenever the buttons are away: a chain runs, the nickname popup waits, or the scene is leaving.
    bool _isTryingLogin = true;
    LoginType _onPressedLoginType = LoginType::None;
    RoutineHandle _loginRoutine;
};

}  // namespace ww
