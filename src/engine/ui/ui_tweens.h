#pragma once

#include "engine/motion/tween.h"

// Graphics and canvas groups fade with `TweenAlpha` and `TweenColor`.
namespace ww {

class Image;
class RectTransform;
class ScrollView;

// The target of a rectangle's tweens is its object, as it is for `TweenScale` and the other changes of pose.
Tween TweenAnchoredMove(RectTransform& rect, Vec2 to, float seconds);
Tween TweenAnchoredMoveX(RectTransform& rect, float to, float seconds);
Tween TweenAnchoredMoveY(RectTransform& rect, float to, float seconds);
Tween TweenSizeDelta(RectTransform& rect, Vec2 to, float seconds);
void KillTweens(const RectTransform& rect);
void CompleteTweens(const RectTransform& rect);

Tween TweenFill(Image& image, float to, float seconds);
/// To a normalised position.
Tween TweenScroll(ScrollView& view, float to, float seconds);

}  // namespace ww
