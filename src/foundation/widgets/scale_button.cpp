/*
 * Plays the press of a shrinking button as a jump, a glide or a wobble on one inner object. That
 * object is looked up on first use and then kept; the two subclasses differ in where they look, in
 * their default style and time, and in the clock they follow.
 */
#include "foundation/widgets/scale_button.h"

#include "engine/motion/tween.h"
#include "foundation/utils/transform_extensions.h"

namespace ww {
namespace {

constexpr Punch kWobble{.strength = {0.2f, 0.2f}, .vibrato = 10, .elasticity = 1};

}  // namespace

WW_COMPONENT(ScaleButton);
WW_COMPONENT(FixedScaleButton);

void ShrinkingButton::Describe(Schema& schema) {
    ButtonAniBase::Describe(schema);
    schema.Field("pressingScale", pressingScale);
    schema.Field("animationType", animationType);
    schema.Field("animationTime", animationTime);
    schema.Optional("animationObject", _animationObject);
}

void ShrinkingButton::PlayButtonAni(bool isDown) {
    Object& object = AnimationObject();
    // Completed, not just stopped, so the next animation starts from a settled scale and not from
    // the middle of a wobble.
    CompleteTweens(object);
    if (!IsButtonInteractable()) return;

    const float scale = isDown ? pressingScale : 1;
    if (animationType == AnimationType::NonTween) {
        object.SetLocalScale(Vec2(scale));
    } else if (animationType == AnimationType::Jelly && !isDown) {
        // A punch swings around the scale it starts from and returns to it, so the full size has
        // to be set first.
        object.SetLocalScale(Vec2(scale));
        TweenPunchScale(object, kWobble, 2 * animationTime).SetUnscaled(_unscaled);
    } else {
        TweenScale(object, scale, animationTime).SetUnscaled(_unscaled);
    }
}

Object& ShrinkingButton::AnimationObject() {
    if (!_animationObject) _animationObject = FindAnimationObject();
    return *_animationObject;
}

Ref<Object> ScaleButton::FindAnimationObject() const {
    return TransformExtensions::FindRecursively(Self(), "AnimationObject");
}

}  // namespace ww
