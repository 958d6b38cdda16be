/*
 * Adopts popups that already exist in the scene, found by name, and serves their requests until
 * disposal. `InitPopups` fills the registry that `GetPopup` reads and starts the loop last, so
 * requests made earlier wait in the queue.
 */
#include "foundation/popups/popup_manager2.h"

#include "engine/scene/world.h"
#include "engine/ui/rect_transform.h"
#include "foundation/popups/popup_base2.h"
#include "foundation/utils/routine_extensions.h"

namespace ww {

void PopupManager2::InitPopups() {
    if (!_settings.popupNames) return;
    for (const std::string& name : *_settings.popupNames) {
        if (name.empty()) continue;
        // Checked first: the earlier instance has been renamed, so a search for its clone name
        // would miss it.
        if (PopupDic.Contains(name)) Fail("duplicate key '{}' among the popups", name);
        const Ref<Object> instance = World::Current().Find(name + "(Clone)");
        if (!instance) Fail("the popup '{}' has not been instantiated", name);
        const Ref<PopupBase2> popup = instance->Get<PopupBase2>();
        if (!popup) continue;
        instance->name = name;
        instance->SetParent(&_popupRoot->Self(), Keep::Local);
        Register(*popup, name);
    }
    MatchCanvas();
    _popupRoutine = RoutineExtensions::StartOwned(*this, Serve());
}

PopupBase2& PopupManager2::GetPopup(std::string_view popupName) const {
    return *PopupDic.At(popupName).As<PopupBase2>();
}

void PopupManager2::InsertPopups(const std::vector<std::string>& insertPopupNames) {
    // With [C] shown, inserting {A, B} gives [B, A, C].
    showingPopupList.insert(showingPopupList.begin(), insertPopupNames.rbegin(), insertPopupNames.rend());
}

}  // namespace ww
