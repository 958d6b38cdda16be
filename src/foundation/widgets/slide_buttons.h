#pragma once

#include <vector>

#include "engine/async/observable.h"
#include "engine/render/sprite.h"
#include "foundation/widgets/button_ani_base.h"

namespace ww {

class Image;
class LocalizedText;

/// A knob and the places that it slides between.
struct SlidingKnob {
    void Describe(Schema& schema);
    void SlideTo(int index) const;

    /// Seconds; 0 jumps.
    float animtime = 0.5f;
    std::vector<Ref<Object>> targetTransforms;
    Ref<Object> animationObject;
};

/// An on/off switch; its first target is "on". A press that began on it flips it, wherever the finger is lifted.
class SlideToggleButton : public ButtonAniBase {
public:
    void Describe(Schema& schema) override;
    void PlayButtonAni(bool isDown) override;

    /// The knob slides whatever `isAnim` says.
    void SetChecked(bool isCheck, bool isAnim = true);
    virtual void ToggleAnimation(bool isAnim);
    /// The knob that the template names, or else the descendant "AnimationObject".
    Object& AnimationObject();

    Observable<bool> isChecked;

private:
    SlidingKnob _knob;
};

/// A switch whose knob and groove also change their sprites. Each pair is off, then on.
class SettingToggleButton final : public SlideToggleButton {
public:
    void Describe(Schema& schema) override;
    void ToggleAnimation(bool isAnim) override;

private:
    Ref<Image> _animationObjectImage, _bgImage;
    std::vector<Sprite> _animationObjectSprites, _bgSprites;
};

/// Chooses low, middle or high.
class SettingSlideButton final : public Component {
public:
    void Describe(Schema& schema) override;
    void Start() override;

    void OnPressedStateButton(int index) { state = index; }

    Observable<int> state;

private:
    void Show(int index);

    SlidingKnob _knob;
    Ref<LocalizedText> _text;
};

}  // namespace ww
