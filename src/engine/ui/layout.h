#pragma once

#include <vector>

#include "engine/scene/world.h"

namespace ww {

class LayoutGroup;
class RectTransform;

/// Runs the size fitters and layout groups whose input has changed, once a frame after `LateUpdate`. Widths are
/// settled before heights; fitters work from the leaves up, and then groups from the top down.
class Layout final : public System {
public:
    Layout() : System({Phase::Layout}) {}

    /// Lays out the rectangle and all below it now, whether or not it is active.
    static void Rebuild(RectTransform& rect);
    /// Does now what is pending for the end of the frame.
    static void Flush();
    /// Something that the rectangle's layout, or its parent's, depends on has changed.
    static void Invalidate(RectTransform& rect);

    /// A live group is watched for changes among its children.
    static void Watch(LayoutGroup& group);
    static void Unwatch(LayoutGroup& group);

    void Run(Phase) override { Flush(); }

private:
    std::vector<LayoutGroup*> _watched;
    std::vector<Ref<RectTransform>> _pending;
    /// The top of the tree that is being laid out: changes in there are the layout's own.
    const Object* _busy = nullptr;
};

}  // namespace ww
