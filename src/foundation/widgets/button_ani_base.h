#pragma once

#include "engine/ui/graphic.h"
#include "engine/ui/pointer_handlers.h"

namespace ww {

/// An invisible target that turns presses into an animation. Its object also carries a `Button`.
class ButtonAniBase : public Graphic, public PressHandler, public HoverHandler {
public:
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;

    /// A press is played only on an interactable button, a release always.
    virtual void PlayButtonAni(bool /*isDown*/) {}

    bool isPressed = false;

protected:
    bool IsButtonInteractable() const;
};

}  // namespace ww
