#pragma once

#include "foundation/widgets/canvas_root_object.h"

namespace ww {

/// A view that fills the canvas under the popups. It stays active; the `ScreenManager` only fades it.
class ScreenBase : public CanvasRootObject {
public:
    /// Once, when it is registered. Leaves it hidden.
    void PreInit() override;

    virtual void SetGoodsArea() {}
    virtual void ShowWill() {}
    virtual void ShowDone() {}
    virtual void DismissWill() {}
    virtual void DismissDone() {}
    virtual Routine ShowRoutine(float fadingTime) { return FadeFor(true, fadingTime); }
    virtual Routine DismissRoutine(float fadingTime) { return FadeFor(false, fadingTime); }
    /// For the screen's own use; the service does not call it.
    virtual void OnPressedBackKey() {}

private:
    Routine FadeFor(bool visible, float seconds);
};

}  // namespace ww
