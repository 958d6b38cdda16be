/*
 * Moves a strip of equally wide pages so that it comes to rest on one of them. PreInit measures
 * the first page, computes a way point from 0 to 1 for each page, makes the dots and lays the
 * pages out; it has to run first, because the other methods index those lists. A release of the
 * pointer or a call to SetPageForIndex then picks a page, and its way point times _contentMaxX
 * gives the distance to shift the content left.
 */
#include "foundation/lists/horizontal_snap_scroll_view.h"

#include "engine/motion/tween.h"
#include "engine/ui/image.h"
#include "foundation/utils/math_util.h"
#include "foundation/utils/transform_extensions.h"

namespace ww {

WW_COMPONENT(HorizontalSnapScrollView);

void HorizontalSnapScrollView::Describe(Schema& schema) {
    schema.Field("snappingTime", snappingTime);
    schema.Field("changeContentThreshold", _changeContentThreshold);
    schema.Field("dotSpace", dotSpace);
    schema.Field("contentRoot", contentRoot);
    schema.Field("dotsRoot", dotsRoot);
    schema.Field("dotPrefab", dotPrefab);
    schema.Field("highlightDotColor", highlightDotColor);
    schema.Field("commonDotColor", commonDotColor);
    schema.Handler("OnValueChanged", this, &HorizontalSnapScrollView::OnValueChanged);
}

void HorizontalSnapScrollView::PreInit(ISnapListen* snapListener) {
    _snapListener = snapListener;
    const auto* tracked = dynamic_cast<const Tracked*>(snapListener);
    // A tracked listener is called only while its own lifetime lasts. Any other gets the lifetime
    // of this component, so the check in StartLerpingContent passes for it.
    _listenerLife = tracked ? tracked->Life() : Life();

    const int count = contentRoot->Self().ChildCount();
    if (count == 0) return;
    _contentSpace = RectTransform::Of(contentRoot->Self().ChildAt(0)).SizeDelta().x;
    // The shift that shows the last page: 4 pages of 600 give 1800.
    _contentMaxX = _contentSpace * (count - 1);
    SetWayPoints(count);
    CreateDots(count);
    BatchContents();
}

void HorizontalSnapScrollView::SetPageForIndex(int index, bool isLerping) {
    if (index < 0 || index >= PageCount())
        return Errors::Report(DebugName(), fmt::format("page is Invalid..!, index: {}", index));
    _currIdx = _nextIdx = index;
    if (isLerping) return StartLerpingContent(index);
    StopLerping();
    // The jump ends where the tween would, but the listener is not called on this path.
    TransformExtensions::SetAnchoredPositionX(*contentRoot, -_contentMaxX * _wayPoints[index]);
    HighlightDot(index);
}

void HorizontalSnapScrollView::StopLerping() {
    KillTweens(*contentRoot);
    // A move that is cut short counts as finished, so a short drag after it settles on the page it
    // was heading for.
    _currIdx = _nextIdx;
}

void HorizontalSnapScrollView::OnPointerDown(const PointerEvent&) {
    StopLerping();
}

void HorizontalSnapScrollView::OnPointerUp(const PointerEvent& event) {
    if (PageCount() == 0) return;
    const float travel = event.position.x - event.pressPosition.x;
    // With a threshold of 100, a travel of -150 on page 1 leads to page 2, while 60 springs back
    // to page 1.
    _nextIdx = IsChangeContent(travel) ? GetClampedNextIndex(_nextIdx, travel) : _currIdx;
    StartLerpingContent(_nextIdx);
}

void HorizontalSnapScrollView::SetWayPoints(int count) {
    _wayPoints.clear();
    // Five pages give 0, 0.25, 0.5, 0.75 and 1. The lower bound of 1 avoids dividing by zero for a
    // single page.
    for (int i = 0; i < count; ++i) _wayPoints.push_back(static_cast<float>(i) / std::max(count - 1, 1));
}

void HorizontalSnapScrollView::CreateDots(int count) {
    _dotImages.clear();
    for (int i = 0; i < count; ++i) {
        Image& dot = dotPrefab.Instantiate<Image>(dotsRoot);
        dot.SetColor(commonDotColor);
        dot.Self().SetActive(true);
        dot.Self().SetLocalScale({1, 1});
        dot.Self().SetLocalPosition({MathUtil::GetDividePos(dotSpace, 0, count, i), 0});
        _dotImages.emplace_back(&dot);
    }
}

void HorizontalSnapScrollView::BatchContents() {
    TransformExtensions::SetSizeDeltaX(*contentRoot, _contentSpace * PageCount());
    for (int i = 0; i < PageCount(); ++i)
        TransformExtensions::SetAnchoredPositionX(RectTransform::Of(contentRoot->Self().ChildAt(i)), _contentSpace * i);
}

void HorizontalSnapScrollView::HighlightDot(int index) {
    for (int i = 0; i < PageCount(); ++i) _dotImages[i]->SetColor(i == index ? highlightDotColor : commonDotColor);
}

int HorizontalSnapScrollView::GetClampedNextIndex(int pivotIndex, float travel) const {
    return std::clamp(pivotIndex + (travel > 0 ? -1 : 1), 0, PageCount() - 1);
}

void HorizontalSnapScrollView::StartLerpingContent(int index) {
    // The old tween and the scroll view's own movement end first, or they would compete with the
    // new tween for the content's position.
    StopLerping();
    ScrollRect().StopMovement();
    if (_snapListener && _listenerLife.Alive()) _snapListener->OnListen(index);
    HighlightDot(index);
    StartLerping(index);
}

void HorizontalSnapScrollView::StartLerping(int targetIndex) {
    _currVal = _wayPoints[targetIndex];
    const Vec2 end{-_contentMaxX * _currVal, contentRoot->AnchoredPosition().y};
    TweenProperty(*contentRoot, &RectTransform::AnchoredPosition, &RectTransform::SetAnchoredPosition, end,
                  snappingTime)
        .SetEase(Ease::InOutQuad);
}

}  // namespace ww
