#pragma once

#include "foundation/widgets/button_ani_base.h"

namespace ww {

/// `NonTween` jumps, `Tween` glides, and `Jelly` glides down and wobbles back.
WW_ENUM(AnimationType, NonTween, Tween, Jelly);
using ScaleButtonAnimationType = AnimationType;

/// Shrinks an inner object while the button is pressed.
class ShrinkingButton : public ButtonAniBase {
public:
    void Describe(Schema& schema) override;
    void PlayButtonAni(bool isDown) override;

    /// The one that the template names, or else the default of the subclass.
    Object& AnimationObject();

    float pressingScale = 0.9f;
    AnimationType animationType;
    float animationTime;

protected:
    ShrinkingButton(AnimationType type, float seconds, bool unscaled)
        : animationType(type), animationTime(seconds), _unscaled(unscaled) {}

    virtual Ref<Object> FindAnimationObject() const = 0;

private:
    Ref<Object> _animationObject;
    bool _unscaled;
};

/// Scales its descendant "AnimationObject", in game time.
class ScaleButton final : public ShrinkingButton {
public:
    ScaleButton() : ShrinkingButton(AnimationType::NonTween, 0.2f, false) {}

private:
    Ref<Object> FindAnimationObject() const override;
};

/// Scales its first child, in real time, so that it also answers in a paused battle.
class FixedScaleButton final : public ShrinkingButton {
public:
    FixedScaleButton() : ShrinkingButton(AnimationType::Tween, 0.1f, true) {}

private:
    Ref<Object> FindAnimationObject() const override { return &Self().ChildAt(0); }
};

}  // namespace ww
