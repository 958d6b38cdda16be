/*
 * Moves a knob between target objects, for an on/off switch and for a choice of three levels. The
 * switch flips on release, stores its value and then redraws from it; the level control stores the
 * pressed index in `state`, whose subscription does the redrawing. Both hand the movement to
 * `SlidingKnob`, which needs its knob object set beforehand.
 */
#include "foundation/widgets/slide_buttons.h"

#include <array>

#include "engine/motion/tween.h"
#include "engine/text/localized_text.h"
#include "engine/ui/image.h"
#include "foundation/utils/transform_extensions.h"

namespace ww {
namespace {

// The index that picks the knob's target also picks the entry here, so both lists must keep the
// same order.
constexpr std::array kStateEntries{"setting_Low", "setting_Middle", "setting_High"};

}  // namespace

WW_COMPONENT(SlideToggleButton);
WW_COMPONENT(SettingToggleButton);
WW_COMPONENT(SettingSlideButton);

void SlidingKnob::Describe(Schema& schema) {
    schema.Field("animtime", animtime);
    schema.Required("targetTransforms", targetTransforms);
    schema.Optional("animationObject", animationObject);
}

void SlidingKnob::SlideTo(int index) const {
    Object& knob = *animationObject;
    const Object& target = *targetTransforms.at(index);
    // In the parent's space, so that the goal stays true while the popup around it is still opening.
    const Vec2 goal = target.Parent() == knob.Parent() ? target.LocalPosition()
                                                       : knob.Parent()->Matrix().Inverse().Point(target.Position());
    // Ends a slide still under way, so that two quick presses do not pull the knob toward two
    // goals.
    KillTweens(knob);
    if (animtime > 0)
        TweenLocalMove(knob, goal, animtime).SetUnscaled();
    else
        knob.SetLocalPosition(goal);
}

void SlideToggleButton::Describe(Schema& schema) {
    ButtonAniBase::Describe(schema);
    _knob.Describe(schema);
}

void SlideToggleButton::PlayButtonAni(bool isDown) {
    if (!isDown) SetChecked(!isChecked.Value(), true);
}

void SlideToggleButton::SetChecked(bool isCheck, bool isAnim) {
    // Stored first, because `ToggleAnimation` takes no value and reads `isChecked` instead.
    isChecked = isCheck;
    ToggleAnimation(isAnim);
}

void SlideToggleButton::ToggleAnimation(bool) {
    // Called for its side effect: it fills in the knob object, which `SlideTo` dereferences
    // without a check.
    AnimationObject();
    _knob.SlideTo(isChecked.Value() ? 0 : 1);
}

Object& SlideToggleButton::AnimationObject() {
    if (!_knob.animationObject) _knob.animationObject = TransformExtensions::FindRecursively(Self(), "AnimationObject");
    return *_knob.animationObject;
}

void SettingToggleButton::Describe(Schema& schema) {
    SlideToggleButton::Describe(schema);
    schema.Field("animationObjectImage", _animationObjectImage);
    schema.Required("animationObjectSprites", _animationObjectSprites);
    schema.Field("bgImage", _bgImage);
    schema.Required("bgSprites", _bgSprites);
}

void SettingToggleButton::ToggleAnimation(bool isAnim) {
    SlideToggleButton::ToggleAnimation(isAnim);
    // The bool serves as index, so off is 0 and on is 1. The knob's targets run the other way,
    // with on at 0.
    _animationObjectImage->SetSprite(_animationObjectSprites.at(isChecked.Value()));
    _bgImage->SetSprite(_bgSprites.at(isChecked.Value()));
}

void SettingSlideButton::Describe(Schema& schema) {
    _knob.Describe(schema);
    schema.Field("text", _text);
    schema.Handler("OnPressedStateButton", this, &SettingSlideButton::OnPressedStateButton);
}

void SettingSlideButton::Start() {
    state.Subscribe(this, [this](int index) { Show(index); });
}

void SettingSlideButton::Show(int index) {
    // An index outside the three levels leaves the knob where it is and just refreshes the text;
    // past this check, it would run off the end of the entries.
    if (index < 0 || index >= std::ssize(kStateEntries)) return _text->Refresh();
    _knob.SlideTo(index);
    _text->SetEntry(kStateEntries[index]);
}

}  // namespace ww
