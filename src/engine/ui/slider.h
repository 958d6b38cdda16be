#pragma once

#include "engine/ui/button.h"

namespace ww {

/// Picks a value from 0, at the left end of its track, to 1 at the right end.
class Slider final : public Control, public DragHandler {
public:
    void Describe(Schema& schema) override;

    float Value() const { return _value; }
    /// Clamps, and raises `onValueChanged` when that is another value.
    void SetValue(float value);

    void OnPointerDown(const PointerEvent& event) override { Follow(event); }
    void OnDrag(const PointerEvent& event) override { Follow(event); }
    bool DragsAtOnce() const override { return true; }

    Event<float> onValueChanged;

protected:
    void OnEnable() override { ShowValue(); }

private:
    void Follow(const PointerEvent& event);
    void ShowValue();

    float _value = 0;
    Ref<Image> _fill;
    /// Its parent is the track. Without it, the track is the slider's own rectangle.
    Ref<RectTransform> _handle;
};

}  // namespace ww
