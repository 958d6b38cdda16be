/*
 * Turns a drag into a direction of length 1, which `Horizontal` and `Vertical` hand out, with the
 * keyboard's axes in place of a zero. A press only moves the base, and steering starts with the
 * drag. Pointer events are ignored while the battle is paused.
 */
#include "battle/input/virtual_joystick.h"

#include "battle/flow/game_management.h"
#include "data/config/global_value.h"
#include "engine/device/input.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_transform.h"

namespace ww {
namespace {

constexpr float kIdleAlpha = 0.3f, kTouchedAlpha = 0.8f;

}  // namespace

WW_COMPONENT(VirtualJoystick);

void VirtualJoystick::Describe(Schema& schema) {
    schema.Field("canvas", _canvas);
    schema.Field("base", _base);
    schema.Field("knob", _knob);
}

// The player's setting changes only the alpha, so a hidden stick goes on steering.
void VirtualJoystick::Show(float alpha) {
    _canvas->alpha = GlobalValue::Get().IsShowJoyStick ? alpha : 0;
}

void VirtualJoystick::ResetStick() {
    Show(kIdleAlpha);
    _inputVector = {};
    _isWorking = false;
    _knob->SetAnchoredPosition({});
    _base->SetAnchoredPosition({0, -RectTransform::Of(Self()).Height() / 3});
}

void VirtualJoystick::OnPointerDown(const PointerEvent& event) {
    if (Battle().IsPause()) return;
    Show(kTouchedAlpha);
    _base->SetPosition(event.pressPosition);
}

void VirtualJoystick::OnDrag(const PointerEvent& event) {
    if (Battle().IsPause()) return;
    Show(kTouchedAlpha);
    // Only the direction of the drag counts, not its length. On a base of 200 by 200, a finger at
    // (90, 120) gives (0.9, 1.2), which becomes (0.6, 0.8) and puts the knob at (30, 40), a
    // quarter of the base's size from its centre.
    _inputVector = Normalized(_base->ScreenToLocal(event.position) / _base->Size() * 2.f);
    _knob->SetAnchoredPosition(_base->Size() * 0.25f * _inputVector);
    _isWorking = true;
}

void VirtualJoystick::OnPointerUp(const PointerEvent&) {
    if (!Battle().IsPause()) ResetStick();
}

float VirtualJoystick::Horizontal() const {
    return _inputVector.x != 0 ? _inputVector.x : Input::Get().Axes().x;
}

float VirtualJoystick::Vertical() const {
    return _inputVector.y != 0 ? _inputVector.y : Input::Get().Axes().y;
}

}  // namespace ww
