/*
 * Fits a screen's canvas to the device, hides it on registration and later fades it in or out.
 */
#include "foundation/screens/screen_base.h"

#include "engine/ui/canvas.h"
#include "foundation/utils/device_util.h"

namespace ww {

WW_COMPONENT(ScreenBase);

void ScreenBase::PreInit() {
    CanvasRootObject::PreInit();
    if (const auto scaler = Get<CanvasScaler>()) scaler->SetMatch(DeviceUtil::GetScaleMatch());
    SetActiveCanvasGroup(false, 0);
}

Routine ScreenBase::FadeFor(bool visible, float seconds) {
    SetActiveCanvasGroup(visible, seconds);
    // The fade runs by itself; this wait makes the routine last as long.
    co_await Seconds(seconds);
}

}  // namespace ww
