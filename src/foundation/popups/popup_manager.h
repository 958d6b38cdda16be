#pragma once

#include "foundation/patterns/singleton.h"
#include "foundation/popups/popup_queue.h"

namespace ww {

WW_ENUM(PopupAction1, Show, Hide, PopHide);
using PopupActionData1 = PopupActionData;

/// The first generation of the popup service: it outlives scenes, loads its popups itself and logs what it skips.
class PopupManager final : public MonoSingleton<PopupManager>, public PopupQueue {
public:
    /// Instantiates each listed template of the folder `popupResRoot` that exists. Earlier popups are only forgotten.
    void PreInit(RectTransform& popupRoot, std::string_view popupResRoot, PopupManagerSettings settings);
    void AddPopupAction(PopupAction1 actionType, std::string popupName, float delay = 0);

private:
    void FindPopups(std::string_view popupResRoot);
    void OnSkipped(const PopupActionData& request) override;
    void BeginHide(PopupView& popup) override;
};

}  // namespace ww
