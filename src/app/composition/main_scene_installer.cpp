#include "app/composition/scene_installer.h"
#include "backend/online/back_end_post_manager.h"
#include "backend/online/internet_check_manager.h"
#include "foundation/popups/popup_manager2.h"
#include "lobby/system/loading_view.h"
#include "lobby/system/system_popup.h"

namespace ww {

class MainSceneInstaller final : public SceneInstaller {
public:
    void InstallBindings(Container& container) override {
        BindPopups(container);
        BindServices(container);
        BindOverlays(container);
    }

private:
    static void BindServices(Container& container) {
        container.Make<BackEndPostManager>();
        container.Make<InternetCheckManager>();
    }

    static void BindOverlays(Container& container) {
        BindFromScene<LoadingView>(container);
        BindFromScene<SystemPopup>(container);
    }
};

WW_COMPONENT(MainSceneInstaller);

}  // namespace ww
