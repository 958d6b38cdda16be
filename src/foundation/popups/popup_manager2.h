#pragma once

#include "engine/async/container.h"
#include "foundation/popups/popup_queue.h"

namespace ww {

class PopupBase2;

using PopupManagerSettings2 = PopupManagerSettings;

/// The popup service of one scene. Its installer instantiates the templates "Popups/<name>" and binds this; the scene
/// then calls `InitPopups`.
class PopupManager2 final : public Service, public PopupQueue {
public:
    PopupManager2(RectTransform& popupRoot, PopupManagerSettings2 settings) {
        Configure(popupRoot, std::move(settings));
    }

    /// Gathers the listed popups' instances under the popup root, prepares them and begins to serve requests.
    void InitPopups();
    /// Serves no further request.
    void LateDispose() { std::exchange(_popupRoutine, nullptr).Stop(); }
    void Dispose() override { LateDispose(); }

    void AddPopupAction(PopupAction actionType, std::string popupName, float delay = 0) {
        Enqueue(actionType, std::move(popupName), delay);
    }
    void ChangePopup(std::string showingPopup, float delay = 0) {
        Enqueue(PopupAction::Change, std::move(showingPopup), delay);
    }
    void PopHideAll() { Enqueue(PopupAction::PopHideAll, "", 0); }

    using PopupQueue::HidePopup;
    template <class T>
    T& HidePopup(float delay = 0) {
        HidePopup(std::string(TypeName<T>()), delay);
        return Typed<T>();
    }

    /// Both throw for a popup that is not registered.
    PopupBase2& GetPopup(std::string_view popupName) const;
    template <class T>
    T& GetPopup() const {
        return Typed<T>();
    }

    /// Puts names at the bottom of the stack, the last one lowest, without opening anything.
    void InsertPopups(const std::vector<std::string>& insertPopupNames);

    /// While set, requests only pile up.
    bool IsIgnoring = false;

private:
    bool IsPaused() const override { return IsIgnoring; }

    RoutineHandle _popupRoutine;
};

}  // namespace ww
