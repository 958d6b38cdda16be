#pragma once

#include "engine/motion/tween.h"
#include "engine/scene/object.h"
#include "engine/ui/canvas_group.h"

// How things come and go on the battle's screens. These run on real time, since most of them show during a pause.
namespace ww {

inline void SetScale(Object& object, float scale) {
    object.SetLocalScale(Vec2(scale));
}

/// Grows to full size, a little beyond it first.
inline Tween PopIn(Object& object, float seconds, float delay = 0) {
    return TweenScale(object, 1, seconds).SetEase(Ease::OutBack).SetDelay(delay).SetUnscaled();
}

inline Tween PopOut(Object& object, float seconds, float delay = 0) {
    return TweenScale(object, 0, seconds).SetEase(Ease::InBack).SetDelay(delay).SetUnscaled();
}

/// Whether the group answers the pointer, or lets it through.
inline void SetTouchable(CanvasGroup& group, bool touchable) {
    group.interactable = group.blocksPointer = touchable;
}

}  // namespace ww
