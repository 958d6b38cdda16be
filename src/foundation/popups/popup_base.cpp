/*
 * Gives popups their default reaction to the back key and to being shown, and adds a variant with
 * an entry animation. PreInit has to run before ShowWill, since it fetches the animator.
 */
#include "foundation/popups/popup_base.h"

#include "engine/motion/animator.h"
#include "foundation/popups/popup_manager.h"
#include "foundation/utils/transform_extensions.h"

namespace ww {

WW_COMPONENT(PopupBase);
WW_COMPONENT(AnimatorPopup);

void PopupBase::OnPressedBackKey() {
    PopupManager::Instance()->PopHidePopup();
}

void PopupBase::OnShowBegun(bool) {
    TransformExtensions::Reset(*_popupTrs);
}

void AnimatorPopup::Describe(Schema& schema) {
    PopupBase::Describe(schema);
    schema.Field("haveInAnimation", haveInAnimation);
    schema.Field("animationIn", animationIn);
    schema.Field("animationReset", animationReset);
    schema.Handler("OnInAnimationDone", this, &AnimatorPopup::OnInAnimationDone);
}

void AnimatorPopup::PreInit(RectTransform& popupCanvasTrs, float dimmingTime) {
    PopupBase::PreInit(popupCanvasTrs, dimmingTime);
    popupAnimator = Get<Animator>();
}

void AnimatorPopup::ShowWill() {
    PopupBase::ShowWill();
    if (!haveInAnimation) return;
    popupAnimator->SetEnabled(true);
    // Puts the popup in its reset state before it appears; ShowDone then starts the entry
    // animation from there.
    popupAnimator->Restart(animationReset);
}

void AnimatorPopup::ShowDone() {
    IsShown = !haveInAnimation;
    if (haveInAnimation) popupAnimator->Restart(animationIn);
}

Routine AnimatorPopup::HidePopup(bool isTemporaryHide) {
    // A popup without an entry animation may lack an animator, hence the test. Disabling comes
    // before the base class starts hiding.
    if (popupAnimator) popupAnimator->SetEnabled(false);
    co_await PopupBase::HidePopup(isTemporaryHide);
}

}  // namespace ww
