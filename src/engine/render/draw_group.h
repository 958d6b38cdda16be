#pragma once

#include "engine/scene/component.h"

namespace ww {

/// Makes its subtree one figure: within an order, all its renderers sort by this object's y and keep the order of the
/// template among themselves. A physics body is one, and shifts the figure to where it is between two steps.
class DrawGroup : public Component {
public:
    /// From the object's true position to where it is drawn in this frame.
    virtual Vec2 DrawOffset() const;
    /// The factor on the alpha of every renderer in the figure.
    virtual float DrawAlpha() const;

protected:
    void OnEnable() override;
    void OnParentChanged(Object& moved, Keep keep) override;

private:
    /// The group around this one, found when it comes on or moves in the tree.
    Ref<DrawGroup> _outer;
};

/// Where the object is drawn in this frame. A camera that follows a body follows this, or the body would judder.
Vec2 DrawnPosition(const Object& object);

}  // namespace ww
