#pragma once

#include "engine/scene/component.h"
#include "engine/ui/pointer_handlers.h"

namespace ww {

class CanvasGroup;
class RectTransform;

/// The floating stick: its base jumps to the finger, and its knob follows the drag. The keyboard steers while it rests.
class VirtualJoystick : public Component, public PressHandler, public DragHandler {
public:
    void Describe(Schema& schema) override;

    void ResetStick();
    float Horizontal() const;
    float Vertical() const;
    bool WorkingCheck() const { return _isWorking; }

private:
    void Start() override { ResetStick(); }
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    bool DragsAtOnce() const override { return true; }

    void Show(float alpha);

    Ref<CanvasGroup> _canvas;
    Ref<RectTransform> _base, _knob;
    /// Of length 1, or zero.
    Vec2 _inputVector{};
    bool _isWorking = false;
};

}  // namespace ww
