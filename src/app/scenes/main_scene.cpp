/*
 * Sets the lobby scene going and answers failed writes of the back end's tables. Awake prepares
 * the ads, and Start launches a routine that waits a frame, applies the sound settings, readies
 * the popups and shows the main screen. Only then does it subscribe to write errors, because the
 * handler answers most of them with a popup.
 */
#include "app/scenes/screen_scene.h"
#include "backend/ads/ad_manager.h"
#include "backend/online/back_end_auth_manager.h"
#include "backend/tables/back_end_table_manager.h"
#include "data/media/sound_manager.h"
#include "data/rogue_like_util.h"
#include "engine/scene/world.h"
#include "lobby/system/loading_view.h"
#include "lobby/system/network_error_popup.h"
#include "services/platform/ads_sdk.h"

namespace ww {

/// The script of the scene "MainScene".
class MainScene final : public ScreenScene {
public:
    void Awake() override {
        AdManager::Instance()
            .Init(*_purchaseModel, *_attributionService)
            .RemoveAllAvailabilityActions()
            .AddAdAction(
                this, [this] { _loadingView->Show(); }, [this] { _loadingView->Hide(); }, true);
        _adsSdk->ValidateIntegration();
    }

    void Start() override { StartRoutine(TickInit()); }

private:
    Routine TickInit() {
        co_await NextFrame();
        // The fader has turned the music down, and is about to bring it back to this level.
        SoundManager::Instance()->SettingOption();
        _popupManager->InitPopups();
        ShowFirstScreen("MainScreen");
        _tables->AddUpdateErrorHandler(this, std::bind_front(&MainScene::OnWriteFailed, this));
    }

    void OnWriteFailed(const std::exception& error, int triedCount, const BackEndTableManager::Resume& onResolve) {
        constexpr int kNoTriesLeft = 3;
        // Maintenance is checked first, since it leaves the scene altogether and needs no popup.
        // The login state is reset before the title scene loads, so that the player arrives there
        // as signed out.
        if (RogueLikeUtil::IsServerMaintenance(error)) {
            _auth->IsDuplicatedAccount = false;
            _auth->CurLoggedInType = LoginType::None;
            World::Current().LoadScene("Splash");
            return;
        }
        auto& popup = _popupManager->ShowPopup<NetworkErrorPopup>();
        // An error that calls for quitting passes an empty resume callback, so the popup has
        // nothing to retry with. Other errors pass the real count of tries and the callback that
        // resumes the write.
        if (RogueLikeUtil::IsServerCommonErrorForQuit(error))
            popup.UpdateData(ErrorType::ForceError, kNoTriesLeft, {}, true);
        else
            popup.UpdateData(ErrorType::Table, triedCount, onResolve, true);
    }

    Inject<AdsSdk> _adsSdk;
    Inject<AttributionService> _attributionService;
    Inject<BackEndAuthManager> _auth;
    Inject<BackEndTableManager> _tables;
    Inject<LoadingView> _loadingView;
    Inject<PopupManager2> _popupManager;
    Inject<PurchaseModel> _purchaseModel;
};

// Registers the script as a component, which lets the scene refer to it.
WW_COMPONENT(MainScene);

}  // namespace ww
