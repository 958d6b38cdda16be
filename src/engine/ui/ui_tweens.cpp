/*
 * Builds tweens from a getter and a setter of the animated object, so each step goes through the
 * setter and its side effects. The rectangle is held by reference and must outlive its tweens.
 */
#include "engine/ui/ui_tweens.h"

#include "engine/ui/image.h"
#include "engine/ui/scroll_view.h"

namespace ww {
namespace {

Tween TweenAnchoredAxis(RectTransform& rect, Axis axis, float to, float seconds) {
    const auto get = [&rect, axis] { return Along(rect.AnchoredPosition(), axis); };
    const auto set = [&rect, axis](float value) {
        // The position is read anew at each step and only one axis is replaced, so an X and a Y
        // tween can run together.
        Vec2 position = rect.AnchoredPosition();
        Along(position, axis) = value;
        rect.SetAnchoredPosition(position);
    };
    return TweenValue(rect.Self(), get, set, to, seconds);
}

}  // namespace

Tween TweenAnchoredMove(RectTransform& rect, Vec2 to, float seconds) {
    return TweenValue(rect.Self(), std::bind_front(&RectTransform::AnchoredPosition, &rect),
                      std::bind_front(&RectTransform::SetAnchoredPosition, &rect), to, seconds);
}

Tween TweenAnchoredMoveX(RectTransform& rect, float to, float seconds) {
    return TweenAnchoredAxis(rect, Axis::Horizontal, to, seconds);
}

Tween TweenAnchoredMoveY(RectTransform& rect, float to, float seconds) {
    return TweenAnchoredAxis(rect, Axis::Vertical, to, seconds);
}

Tween TweenSizeDelta(RectTransform& rect, Vec2 to, float seconds) {
    return TweenValue(rect.Self(), std::bind_front(&RectTransform::SizeDelta, &rect),
                      std::bind_front(&RectTransform::SetSizeDelta, &rect), to, seconds);
}

void KillTweens(const RectTransform& rect) {
    // Works on the object, so its tweens of pose, such as TweenScale, are reached too.
    KillTweens(rect.Self());
}

void CompleteTweens(const RectTransform& rect) {
    CompleteTweens(rect.Self());
}

Tween TweenFill(Image& image, float to, float seconds) {
    // Clamped up front: a target of 1.5 would otherwise reach a full image before the time is up.
    return TweenProperty(image, &Image::FillAmount, &Image::SetFillAmount, Clamp01(to), seconds);
}

Tween TweenScroll(ScrollView& view, float to, float seconds) {
    return TweenProperty(view, &ScrollView::NormalizedPosition, &ScrollView::SetNormalizedPosition, to, seconds);
}

}  // namespace ww
