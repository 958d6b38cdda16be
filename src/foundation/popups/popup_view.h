#pragma once

#include "engine/motion/ease.h"
#include "engine/scene/component.h"

namespace ww {

class CanvasRootObject;
class Image;
class RectTransform;

WW_ENUM(PopupShowTransitionType, None, ScaleUp, Up, Down, Left, Right, Custom);
WW_ENUM(PopupHideTransitionType, None, ScaleDown, Up, Down, Left, Right, Custom);

/// How a popup opens and closes. Its object has a child "Popup", the panel, which carries a `CanvasRootObject`, and a
/// child "Dimming", the image behind it. Only a popup service calls these; an override calls its base first.
class PopupView : public Component {
public:
    void Describe(Schema& schema) override;

    /// Once, when the popup is registered.
    virtual void PreInit(RectTransform& popupCanvasTrs, float dimmingTime) = 0;

    /// Before a first opening, while the popup is not yet visible.
    virtual void ShowWill() { IsShown = false; }
    /// `isReOpen`: it comes back after a temporary hide, without `ShowWill` and `ShowDone`.
    virtual Routine ShowPopup(bool isReOpen);
    /// The service takes no further request until `IsShown` is set.
    virtual void ShowDone() { IsShown = true; }
    /// At the end of a re-opening.
    virtual void SetGoodsArea() {}

    /// Before a final hide.
    virtual void HideWill() {}
    /// A request to show it, for which it was filled already, was taken back before it opened it; it may be open for
    /// an earlier one.
    virtual void ShowWithdrawn() {}
    /// `isTemporaryHide`: it only makes way for another popup.
    virtual Routine HidePopup(bool isTemporaryHide);
    void HideDone() { IsShown = false; }

    /// The `Custom` transitions: they move the panel, and make it visible, themselves.
    virtual Routine ShowPopupCustom();
    virtual Routine HidePopupCustom();

    /// Also what the close button calls.
    virtual void OnPressedBackKey() = 0;

    /// Fades the backdrop in to half, or out.
    void SetDimmingTween(bool enable, float time);

    PopupShowTransitionType popupShowType = PopupShowTransitionType::None;
    PopupHideTransitionType popupHideType = PopupHideTransitionType::None;
    Ease showEase = Ease::Linear, hideEase = Ease::Linear;
    /// Where the panel's fade starts when it also moves or grows.
    float startPopupAlpha = 0.5f;
    float showingTime = 0, hidingTime = 0;
    bool dimmingHave = true;

    /// From the end of an opening to the start of any hide.
    bool IsShown = false;

protected:
    /// Finds the parts and hides the panel. False, after reporting it, when a part is missing.
    bool Prepare(RectTransform& popupCanvasTrs);
    /// The popup is on top of its siblings; the panel is about to return to its place and enter.
    virtual void OnShowBegun(bool isReOpen) = 0;
    /// A final hide has played out.
    virtual void OnHidden() {}

    Ref<CanvasRootObject> _popupRoot;
    Ref<Object> _popupTrs;
    Ref<Image> _dimmingImg;
    Vec2 _oriLocalScale{1, 1};

private:
    bool PreInitChildPopup();
    bool PreInitDimming();
    bool ReportMissing(std::string_view problem) const;
    void GetScreenSize();
    /// These start the motion; their routine waits for its end.
    Routine Enter();
    Routine Leave();
    Routine SlideIn(Vec2 side);

    Ref<RectTransform> _popupCanvasTrs;
    Vec2 _oriLocalPos{};
    /// How far a slide goes.
    Vec2 _screenSize{};
};

}  // namespace ww
