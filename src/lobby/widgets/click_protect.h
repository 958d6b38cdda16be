#pragma once

#include "engine/async/container.h"
#include "engine/scene/component.h"

namespace ww {

class SignalBus;

/// Stops the pointer and the back key while an effect plays; `ClickProtectSignal` raises and lowers it.
class ClickProtect final : public Component, public Lifecycle {
public:
    void Initialize() override;

private:
    Inject<SignalBus> _signals;
};

}  // namespace ww
