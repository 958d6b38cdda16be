/*
 * Binds the title screen twice, as itself and as the scene's SignInFlow, then the system popup and
 * the popups that the scene lists.
 */
#include "app/composition/scene_installer.h"
#include "app/start_up/splash_screen.h"
#include "lobby/system/system_popup.h"

namespace ww {

class SplashSceneInstaller final : public SceneInstaller {
public:
    void InstallBindings(Container& container) override {
        container.BindInstance<SignInFlow>(BindFromScene<SplashScreen>(container));
        BindFromScene<SystemPopup>(container);
        BindPopups(container);
    }
};

WW_COMPONENT(SplashSceneInstaller);

}  // namespace ww
