/*
 * Turns the popup names that a scene lists into bound popup instances, and hands the same names to
 * the popup service.
 */
#include "app/composition/scene_installer.h"

#include "engine/device/device.h"
#include "engine/scene/prefab.h"
#include "engine/ui/rect_transform.h"
#include "foundation/popups/popup_base2.h"

namespace ww {

void SceneInstaller::Describe(Schema& schema) {
    schema.Field("popupRoot", _popupRoot);
    schema.Field("popupNames", _popupNames);
    schema.Field("developerPopupNames", _developerPopupNames);
}

void SceneInstaller::BindPopups(Container& container) const {
    // A copy, so that the developer's names can join the list without changing the component's own
    // fields.
    std::vector<std::string> names = _popupNames;
    if (Device::Get().developer) names.insert(names.end(), _developerPopupNames.begin(), _developerPopupNames.end());
    // They wait outside any canvas, where nothing draws them, until the popup service takes them in.
    for (const std::string& name : names) {
        Object& popup = Prefab("Popups/" + name).Instantiate();
        popup.name = name + "(Clone)";
        // Bound under its plain name, without the "(Clone)" suffix, which matches the names given
        // to the service below.
        container.BindInstance(*popup.Get<PopupBase2>(), name);
    }
    container.Make<PopupManager2>(*_popupRoot, PopupManagerSettings2{.popupNames = names, .isOnlyOnePopup = true});
}

}  // namespace ww
