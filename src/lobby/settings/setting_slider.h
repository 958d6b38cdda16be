#pragma once

#include "engine/async/event.h"
#include "engine/scene/component.h"

namespace ww {

class Slider;
class Text;

/// A slider over whole percents, with its number beside it.
class SettingSlider final : public Component {
public:
    void Describe(Schema& schema) override;

    /// Raises nothing: on its way through the slider's position and back, 53 would become 52.
    void SetPercent(int percent);

    /// The player has moved it to this percent.
    Event<int> onMoved;

private:
    void OnChangedSlider();
    void ShowNumber(int percent);

    Ref<Slider> _slider;
    Ref<Text> _percentText;
    bool _isSetting = false;
};

}  // namespace ww
