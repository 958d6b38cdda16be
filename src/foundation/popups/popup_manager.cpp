/*
 * Loads the listed popup prefabs under a root, registers them and serves the inherited request
 * queue from a routine of its own. `PreInit` has to come first and may be repeated to start over.
 */
#include "foundation/popups/popup_manager.h"

#include "engine/core/log.h"
#include "engine/scene/prefab.h"
#include "engine/ui/rect_transform.h"
#include "foundation/popups/popup_base.h"

namespace ww {

WW_COMPONENT(PopupManager);

void PopupManager::PreInit(RectTransform& popupRoot, std::string_view popupResRoot, PopupManagerSettings settings) {
    Configure(popupRoot, std::move(settings));
    FindPopups(popupResRoot);
    // Ends the loop of an earlier call; two loops would take requests from the same queue side by
    // side.
    StopAllRoutines();
    StartRoutine(Serve());
}

void PopupManager::AddPopupAction(PopupAction1 actionType, std::string popupName, float delay) {
    // The two enums are matched by name, so their numbers need not agree; an undefined value is
    // dropped.
    if (IsDefined(actionType)) Enqueue(ParseEnum<PopupAction>(ToString(actionType)), std::move(popupName), delay);
}

void PopupManager::FindPopups(std::string_view popupResRoot) {
    if (!_settings.popupNames) return;
    for (const std::string& name : *_settings.popupNames) {
        const std::string path = fmt::format("{}/{}", popupResRoot, name);
        if (!Prefab::Exists(path)) continue;
        const Prefab prefab(path);
        Register(prefab.Instantiate<PopupBase>(&_popupRoot->Self()), prefab.Name());
    }
    MatchCanvas();
}

void PopupManager::OnSkipped(const PopupActionData& request) {
    if (request.actionType == PopupAction::Show)
        Log::Info("Popup is overlap.. popup: {}", request.popupName);
    else
        Log::Info("It Is not have in ShowingPopupList / name: {}", request.popupName);
}

void PopupManager::BeginHide(PopupView& popup) {
    // Unlike in the base, the popup below starts to return before this one hears `HideWill`.
    ReopenBelow(popup);
    popup.Guard([&] { popup.HideWill(); });
}

}  // namespace ww
