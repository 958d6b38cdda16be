/*
 * Fills the container of the lobby scene in four passes: the popups, the main screen, the
 * services, then the overlays. Popups and services are made here, while the screen and the
 * overlays are looked up among the objects that the scene already holds. The scene therefore has
 * to contain one of each, or the install fails and names the missing type.
 */
#include "app/composition/scene_installer.h"
#include "backend/online/back_end_post_manager.h"
#include "backend/online/internet_check_manager.h"
#include "foundation/popups/popup_manager2.h"
#include "lobby/daily/daily_manager.h"
#include "lobby/main/currency_bar.h"
#include "lobby/main/main_screen.h"
#include "lobby/rewards/reward_popup.h"
#include "lobby/store/gacha_manager.h"
#include "lobby/store/store_manager.h"
#include "lobby/system/loading_view.h"
#include "lobby/system/system_popup.h"
#include "lobby/widgets/click_protect.h"
#include "progression/abilities/ability_manager.h"

namespace ww {

class MainSceneInstaller final : public SceneInstaller {
public:
    void InstallBindings(Container& container) override {
        BindPopups(container);
        BindFromScene<MainScreen>(container);
        BindServices(container);
        BindOverlays(container);
    }

private:
    static void BindServices(Container& container) {
        container.Make<AbilityManager>();
        container.Make<BackEndPostManager>();
        container.Make<DailyManager>();
        container.Make<GachaManager>();
        // The mailbox opens the packages that come by mail through the store.
        container.BindInstance<PackageOpener>(container.Make<StoreManager>());
        container.Make<InternetCheckManager>();
    }

    static void BindOverlays(Container& container) {
        // The lookup covers inactive objects too, so an overlay may be saved hidden in the scene
        // and still be found.
        BindFromScene<LoadingView>(container);
        BindFromScene<SystemPopup>(container);
        BindFromScene<RewardPopup>(container);
        BindFromScene<ClickProtect>(container);
        BindFromScene<CurrencyBar>(container);
    }
};

WW_COMPONENT(MainSceneInstaller);

}  // namespace ww
