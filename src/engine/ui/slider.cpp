/*
 * Turns pointer positions into a value from 0 to 1 and shows it through the fill amount and the
 * handle's horizontal anchors.
 */
#include "engine/ui/slider.h"

#include "engine/ui/image.h"

namespace ww {

WW_COMPONENT(Slider);

void Slider::Describe(Schema& schema) {
    Control::Describe(schema);
    schema.Optional("fill", _fill);
    schema.Optional("handle", _handle);
    schema.Property<&Slider::Value, &Slider::SetValue>("value", this);
    schema.Field("onValueChanged", onValueChanged);
}

void Slider::SetValue(float value) {
    // Written so that NaN, which fails the comparison, becomes 0.
    value = value > 0 ? std::min(value, 1.f) : 0;
    if (std::exchange(_value, value) == value) return;
    ShowValue();
    onValueChanged.Invoke(value);
}

void Slider::Follow(const PointerEvent& event) {
    if (!IsInteractable()) return;
    const RectTransform& track = _handle ? *_handle->ParentRect() : GetRect();
    // Local x counts from the pivot: on a track 200 wide with a centred pivot, 50 gives (50 + 100)
    // / 200 = 0.75.
    SetValue((track.ScreenToLocal(event.position).x - track.LocalRect().min.x) / track.Width());
}

void Slider::ShowValue() {
    if (_fill) _fill->SetFillAmount(_value);
    if (!_handle) return;
    Anchors anchors = _handle->GetAnchors();
    anchors.min.x = anchors.max.x = _value;
    _handle->SetAnchors(anchors);
}

}  // namespace ww
