#pragma once

#include <vector>

#include "engine/scene/world.h"

namespace ww {

class Canvas;
class DrawList;

/// The live canvases, as they lie over one another on the screen.
class CanvasStack final : public System, public Tracked {
public:
    CanvasStack();

    static CanvasStack& Get() { return World::Use<CanvasStack>(); }

    /// The topmost object that catches the pointer at this screen position; empty when it meets none.
    Ref<Object> HitTest(Vec2 point) const;
    void Draw(DrawList& list) const;

    void Add(Canvas& canvas) { _canvases.push_back(&canvas); }
    void Remove(Canvas& canvas) { std::erase(_canvases, &canvas); }
    void Run(Phase phase) override;

private:
    /// The canvases that sort themselves, from back to front.
    std::vector<Canvas*> Layers() const;

    std::vector<Canvas*> _canvases;
};

}  // namespace ww
