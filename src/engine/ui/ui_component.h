#pragma once

#include <optional>

#include "engine/scene/component.h"
#include "engine/ui/rect_transform.h"

namespace ww {

/// A component that works with the rectangle of its object.
class UiComponent : public Component {
public:
    /// Throws when the object has no rectangle.
    RectTransform& GetRect() const;

    /// Whether the pointer stops at this object. The point is in the object's own space.
    virtual bool Catches(Vec2 /*point*/) const { return false; }
    /// The length that this would like its rectangle to have. A height is asked for once the width is settled.
    virtual std::optional<float> PreferredLength(Axis) const { return std::nullopt; }

protected:
    /// To be called when `PreferredLength` has changed.
    void InvalidateLayout();

private:
    mutable Ref<RectTransform> _rect;
};

}  // namespace ww
