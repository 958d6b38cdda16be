/*
 * Drives the opening and closing of a popup's panel and backdrop. `Prepare` must succeed first: it
 * finds the parts and records the panel's place. `ShowPopup` and `HidePopup` then start the fade,
 * while `Enter` and `Leave` add the motion of the chosen type and give back a routine that waits
 * for its end. `IsShown` tells the queue that an opening is over.
 */
#include "foundation/popups/popup_view.h"

#include "engine/motion/tween.h"
#include "engine/ui/image.h"
#include "foundation/utils/routine_extensions.h"
#include "foundation/widgets/canvas_root_object.h"

namespace ww {
namespace {

/// By then the canvas has its size.
constexpr float kMeasureDelay = 0.05f;
constexpr float kStartScale = 0.5f;
constexpr float kDimmingAlpha = 0.5f;

/// Lets a tween that is already running, or a wait, stand where a routine is expected.
Routine WaitFor(auto awaitable) {
    co_await awaitable;
}

}  // namespace

void PopupView::Describe(Schema& schema) {
    schema.Field("popupShowType", popupShowType);
    schema.Field("popupHideType", popupHideType);
    schema.Field("showEase", showEase);
    schema.Field("hideEase", hideEase);
    schema.Field("startPopupAlpha", startPopupAlpha);
    schema.Field("showingTime", showingTime);
    schema.Field("hidingTime", hidingTime);
    schema.Field("dimmingHave", dimmingHave);
    schema.Handler("OnPressedBackKey", this, &PopupView::OnPressedBackKey);
}

bool PopupView::Prepare(RectTransform& popupCanvasTrs) {
    if (!PreInitChildPopup() || (dimmingHave && !PreInitDimming())) return false;
    _popupCanvasTrs = &popupCanvasTrs;
    _popupRoot->SetActiveCanvasGroup(false, 0);
    IsShown = false;
    CallAfter(this, Seconds(kMeasureDelay), [this] { GetScreenSize(); });
    return true;
}

bool PopupView::PreInitChildPopup() {
    const Ref<Object> panel = Self().Find("Popup");
    if (!panel) return ReportMissing("Popup is not exist!");
    _popupRoot = panel->Get<CanvasRootObject>();
    if (!_popupRoot) return ReportMissing("Popup is not have CanvasRootObject..");
    _popupTrs = panel;
    // Recorded before any motion, because `ShowPopup` puts the panel back here after a slide has
    // left it off the screen.
    _oriLocalPos = panel->LocalPosition();
    _oriLocalScale = panel->LocalScale();
    return true;
}

bool PopupView::PreInitDimming() {
    const Ref<Object> dimming = Self().Find("Dimming");
    if (!dimming) return ReportMissing("Dimming is not exist!");
    _dimmingImg = dimming->Get<Image>();
    if (!_dimmingImg) return ReportMissing("Dimming's Image is not exist!");
    _dimmingImg->SetEnabled(false);
    return true;
}

bool PopupView::ReportMissing(std::string_view problem) const {
    Errors::Report(DebugName(), fmt::format("{} name: {}", problem, Self().name));
    return false;
}

void PopupView::GetScreenSize() {
    // Until this has run the size is zero, and a slide covers no distance.
    if (_popupCanvasTrs) _screenSize = _popupCanvasTrs->Size();
}

Routine PopupView::ShowPopup(bool isReOpen) {
    Self().SetAsLastSibling();
    KillTweens(*_popupTrs);
    OnShowBegun(isReOpen);
    _popupTrs->SetLocalPosition(_oriLocalPos);
    if (dimmingHave) _dimmingImg->SetEnabled(true);

    Routine entrance = Enter();
    const bool onlyFades = popupShowType == PopupShowTransitionType::None;
    if (isReOpen) {
        if (onlyFades)
            co_await entrance;
        else
            RoutineExtensions::StartOwned(*this, std::move(entrance));
        SetGoodsArea();
        IsShown = true;
    } else {
        // `Enter` has started the fade already, so with `None` the routine is only a wait and can
        // be dropped: `ShowDone` follows at once. The other types finish first. A re-opening does
        // the reverse and waits only for `None`.
        if (!onlyFades) co_await entrance;
        ShowDone();
    }
}

Routine PopupView::Enter() {
    using enum PopupShowTransitionType;
    if (popupShowType == Custom) return ShowPopupCustom();
    // Set before the fade starts, so that it begins from this value; with `None` it begins from
    // the alpha the panel has.
    if (popupShowType != None) _popupRoot->SetAlpha(startPopupAlpha);
    _popupRoot->SetActiveCanvasGroup(true, showingTime);
    switch (popupShowType) {
        case ScaleUp:
            _popupTrs->SetLocalScale(Vec2(kStartScale));
            return WaitFor(TweenScale(*_popupTrs, 1.f, showingTime).SetEase(showEase));
        case Up:
            return SlideIn(-kUp);
        case Down:
            return SlideIn(kUp);
        case Left:
            return SlideIn(-kRight);
        case Right:
            return SlideIn(kRight);
        default:
            return WaitFor(Seconds(showingTime));
    }
}

Routine PopupView::SlideIn(Vec2 side) {
    // On a canvas of 1080 by 1920, `Up` starts at (0, -1920) and rises, `Down` starts above, and
    // `Left` starts at (-1080, 0): the vertical types name the direction, the horizontal ones the
    // side of origin.
    _popupTrs->SetLocalPosition(side * _screenSize);
    return WaitFor(TweenLocalMove(*_popupTrs, {}, showingTime).SetEase(showEase));
}

Routine PopupView::HidePopup(bool isTemporaryHide) {
    KillTweens(*_popupTrs);
    if (dimmingHave) _dimmingImg->SetEnabled(false);
    _popupRoot->SetActiveCanvasGroup(false, hidingTime);
    IsShown = false;
    // A temporary hide only fades: without `Leave` and `OnHidden`, a `PopupBase2` stays active.
    if (isTemporaryHide) co_return;

    co_await Leave();
    OnHidden();
    // An earlier re-opening that is still waiting can set the flag during the leave.
    IsShown = false;
}

Routine PopupView::Leave() {
    using enum PopupHideTransitionType;
    switch (popupHideType) {
        case ScaleDown:
            return WaitFor(TweenScale(*_popupTrs, 0.f, hidingTime).SetEase(hideEase));
        case Up:
        case Down:
            // Here the type names the side to which the panel leaves, so `Up` ends at plus one
            // screen height.
            return WaitFor(TweenLocalMoveY(*_popupTrs, _screenSize.y * (popupHideType == Up ? 1 : -1), hidingTime)
                               .SetEase(hideEase));
        case Left:
        case Right:
            return WaitFor(TweenLocalMoveX(*_popupTrs, _screenSize.x * (popupHideType == Right ? 1 : -1), hidingTime)
                               .SetEase(hideEase));
        case Custom:
            return HidePopupCustom();
        default:
            return WaitFor(Seconds(hidingTime));
    }
}

Routine PopupView::ShowPopupCustom() {
    co_await NextFrame();
}

// `HidePopup` has already started the fade, and `OnHidden` follows as soon as this ends, so an
// override must last as long as its motion.
Routine PopupView::HidePopupCustom() {
    co_await NextFrame();
}

void PopupView::SetDimmingTween(bool enable, float time) {
    if (enable) _dimmingImg->SetEnabled(true);
    // Otherwise an unfinished fade-out could complete and disable the image under a new fade-in.
    // `Prepare` finds `_dimmingImg` only when `dimmingHave` is set.
    KillTweens(*_dimmingImg);
    const Tween fade = TweenAlpha(*_dimmingImg, enable ? kDimmingAlpha : 0, time).SetEase(Ease::Linear);
    if (!enable) fade.OnComplete(this, [this] { _dimmingImg->SetEnabled(false); });
}

}  // namespace ww
