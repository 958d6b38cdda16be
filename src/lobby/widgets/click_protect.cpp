#include "lobby/widgets/click_protect.h"

#include "backend/signals.h"
#include "data/config/global_value.h"
#include "engine/async/signal_bus.h"

namespace ww {

WW_COMPONENT(ClickProtect);

void ClickProtect::Initialize() {
    // The flag outlives a scene that was left in the middle of an effect.
    GlobalValue::Get().IsClickProtectShow = false;
    _signals->Subscribe<ClickProtectSignal>(this, [this](const ClickProtectSignal& signal) {
        Self().SetActive(signal.Active);
        GlobalValue::Get().IsClickProtectShow = signal.Active;
    });
}

}  // namespace ww
