#pragma once

#include <string>

#include "foundation/popups/popup_view.h"

namespace ww {

class Animator;

using PopupShowTransitionType1 = PopupShowTransitionType;
using PopupHideTransitionType1 = PopupHideTransitionType;

/// A popup of the first-generation `PopupManager`. Its object stays active; only its panel hides.
class PopupBase : public PopupView {
public:
    PopupBase() { showingTime = hidingTime = 0.3f; }

    void PreInit(RectTransform& popupCanvasTrs, float) override { Prepare(popupCanvasTrs); }
    void OnPressedBackKey() override;

private:
    void OnShowBegun(bool isReOpen) final;
};

/// A popup that counts as shown only when its entrance clip has called `OnInAnimationDone`.
class AnimatorPopup : public PopupBase {
public:
    void Describe(Schema& schema) override;

    void PreInit(RectTransform& popupCanvasTrs, float dimmingTime) override;
    void ShowWill() override;
    void ShowDone() override;
    Routine HidePopup(bool isTemporaryHide) override;
    virtual void OnInAnimationDone() { IsShown = true; }

    bool haveInAnimation = true;
    /// States of the animator.
    std::string animationIn = "In", animationReset = "Reset";
    Ref<Animator> popupAnimator;
};

}  // namespace ww
