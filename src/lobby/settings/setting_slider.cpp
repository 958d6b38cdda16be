/*
 * Converts between whole percents and the slider's fractional position, where 50 stands at 0.5,
 * and reports the moves that were not made through SetPercent.
 */
#include "lobby/settings/setting_slider.h"

#include "engine/scene/schema.h"
#include "engine/text/text.h"
#include "engine/ui/slider.h"

namespace ww {

WW_COMPONENT(SettingSlider);

void SettingSlider::Describe(Schema& schema) {
    schema.Field("slider", _slider);
    schema.Field("percentText", _percentText);
    schema.Handler("OnChangedSlider", this, &SettingSlider::OnChangedSlider);
}

void SettingSlider::SetPercent(int percent) {
    // While this is set, OnChangedSlider returns at once, so a change event from SetValue neither
    // alters the number nor reaches onMoved.
    _isSetting = true;
    _slider->SetValue(static_cast<float>(percent) / 100);
    _isSetting = false;
    ShowNumber(percent);
}

void SettingSlider::OnChangedSlider() {
    if (_isSetting) return;
    const int percent = ToInt(_slider->Value() * 100);
    ShowNumber(percent);
    onMoved.Invoke(percent);
}

void SettingSlider::ShowNumber(int percent) {
    _percentText->SetText(fmt::format("{}%", percent));
}

}  // namespace ww
