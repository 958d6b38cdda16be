#pragma once

#include "engine/core/math.h"

// A component takes pointer events by also deriving from these. An event goes to the nearest object, from the one under
// the pointer upward, that has an enabled handler of that kind, and there to all such handlers.
namespace ww {

/// In screen pixels from the lower left corner, which are also the world coordinates of the UI.
struct PointerEvent {
    Vec2 position{};
    /// Where the pointer went down.
    Vec2 pressPosition{};
    /// Since the last event.
    Vec2 delta{};
};

class PressHandler {
public:
    virtual void OnPointerDown(const PointerEvent&) {}
    /// Follows every down: wherever the pointer is released, when another object takes over the drag, and even if the
    /// object was deactivated meanwhile.
    virtual void OnPointerUp(const PointerEvent&) {}
    /// Follows the up, when the pointer is still over this object and was not dragging.
    virtual void OnPointerClick(const PointerEvent&) {}

protected:
    ~PressHandler() = default;
};

/// Unlike the others, these go to the object under the pointer and to all its ancestors.
class HoverHandler {
public:
    virtual void OnPointerEnter(const PointerEvent&) {}
    virtual void OnPointerExit(const PointerEvent&) {}

protected:
    ~HoverHandler() = default;
};

class DragHandler {
public:
    /// The pointer went down on this object or below it, so a drag may follow.
    virtual void OnDragPossible(const PointerEvent&) {}
    /// True to follow the very first movement. Otherwise a finger may tremble a little and still tap.
    virtual bool DragsAtOnce() const { return false; }
    /// Of nested handlers, the nearest that likes the direction gets the drag; failing that, the nearest.
    virtual bool PrefersDrag(Vec2 /*direction*/) const { return true; }

    virtual void OnBeginDrag(const PointerEvent&) {}
    virtual void OnDrag(const PointerEvent&) {}
    virtual void OnEndDrag(const PointerEvent&) {}

protected:
    ~DragHandler() = default;
};

class WheelHandler {
public:
    /// Away from the player is positive.
    virtual void OnWheel(float notches) = 0;

protected:
    ~WheelHandler() = default;
};

}  // namespace ww
