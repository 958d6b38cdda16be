#pragma once

#include "engine/async/container.h"
#include "engine/device/device.h"

namespace ww {

class PopupManager2;

/// Shows the connectivity popup when the network goes away, and hides it when it is back. The main scene binds it.
class InternetCheckManager final : public Service {
public:
    void Tick() override;

private:
    Inject<PopupManager2> _popups;
    /// So a scene that is entered offline shows nothing.
    Reachability _lastInternetReachability = Reachability::NotReachable;
};

}  // namespace ww
