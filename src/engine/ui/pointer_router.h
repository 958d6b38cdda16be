#pragma once

#include <vector>

#include "engine/scene/world.h"
#include "engine/ui/pointer_handlers.h"

namespace ww {

/// Turns what the pointer did into calls of the handlers under it, at the start of each frame.
class PointerRouter final : public System {
public:
    PointerRouter() : System({Phase::Input}) {}

    /// The object whose handlers a tap at this screen position would reach; empty when none would.
    static Ref<Object> PressTargetAt(Vec2 point);

    void Run(Phase phase) override;

private:
    using Receivers = std::vector<Ref<Component>>;

    void Press();
    void Move();
    void Release();
    void TryToBeginDrag();
    void EndPress();
    /// Ends the press and the drag, without a click.
    void LetGo();
    void Hover();

    PointerEvent _event;
    /// What the pointer went down on, until it is released or starts to drag.
    Ref<Object> _dragOrigin;
    /// Those that are owed an up, an end of the drag, and an exit.
    Receivers _pressed, _dragged, _hovered;
};

}  // namespace ww
