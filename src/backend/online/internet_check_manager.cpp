/*
 * Polls the device's reachability every tick and passes the popup manager a show or hide action
 * only when the value has changed.
 */
#include "backend/online/internet_check_manager.h"

#include <utility>

#include "foundation/popups/popup_manager2.h"

namespace ww {

void InternetCheckManager::Tick() {
    const Reachability now = Device::Get().reachability;
    if (std::exchange(_lastInternetReachability, now) == now) return;
    _popups->AddPopupAction(now == Reachability::NotReachable ? PopupAction::Show : PopupAction::Hide,
                            "InternetCheckPopup");
}

}  // namespace ww
