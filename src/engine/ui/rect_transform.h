#pragma once

#include "engine/core/enum.h"
#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace ww {

WW_ENUM(Axis, Horizontal, Vertical);

inline float& Along(Vec2& v, Axis axis) {
    return axis == Axis::Horizontal ? v.x : v.y;
}

inline float Along(const Vec2& v, Axis axis) {
    return axis == Axis::Horizontal ? v.x : v.y;
}

inline Axis Across(Axis axis) {
    return axis == Axis::Horizontal ? Axis::Vertical : Axis::Horizontal;
}

/// Room inside the four edges of a rectangle.
struct Margins {
    float left = 0, top = 0, right = 0, bottom = 0;

    /// In reading order: the left or the top one.
    float Before(Axis axis) const { return axis == Axis::Horizontal ? left : top; }
    float Both(Axis axis) const { return axis == Axis::Horizontal ? left + right : top + bottom; }
    Rect Inside(const Rect& rect) const { return {rect.min + Vec2{left, bottom}, rect.max - Vec2{right, top}}; }
};

/// "all", "horizontal vertical" or "left top right bottom".
void ReadValue(const Source& source, Margins& margins);

/// A part of a rectangle, in fractions of it from the lower left corner. Where the two differ, the part stretches.
struct Anchors {
    Vec2 min{0.5f, 0.5f}, max{0.5f, 0.5f};

    Vec2 Centre() const { return (min + max) / 2.f; }
    bool Stretches(Axis axis) const { return Along(min, axis) != Along(max, axis); }
};

/// A preset such as "top-left" or "stretch-bottom", or "x y", or "minX minY maxX maxY".
void ReadValue(const Source& source, Anchors& anchors);

/// Gives its object a rectangle, and keeps the object's pivot at a fixed distance from anchors in the parent's
/// rectangle. The object may still be moved directly: the anchored position follows. A change reaches all descendants
/// at once, active or not. Under a root canvas, world coordinates are screen pixels.
class RectTransform final : public Component {
public:
    void Describe(Schema& schema) override;

    /// Throws when the object has none.
    static RectTransform& Of(const Object& object);

    const Anchors& GetAnchors() const { return _anchors; }
    void SetAnchors(const Anchors& anchors);
    Vec2 Pivot() const { return _pivot; }
    void SetPivot(Vec2 pivot);

    Vec2 AnchoredPosition() const;
    void SetAnchoredPosition(Vec2 position);
    /// What the rectangle is larger than the space between its anchors: its size, when they are one point.
    Vec2 SizeDelta() const { return _sizeDelta; }
    void SetSizeDelta(Vec2 sizeDelta);

    /// From the lower left anchor to the lower left corner. Setting one corner leaves the other where it is.
    Vec2 OffsetMin() const { return AnchoredPosition() - _sizeDelta * _pivot; }
    void SetOffsetMin(Vec2 offset) { SetOffsets(offset, OffsetMax()); }
    /// From the upper right anchor to the upper right corner.
    Vec2 OffsetMax() const { return OffsetMin() + _sizeDelta; }
    void SetOffsetMax(Vec2 offset) { SetOffsets(OffsetMin(), offset); }
    /// Fills the parent, short of the margins.
    void Stretch(const Margins& margins = {});

    Vec2 Size() const { return _size; }
    float Width() const { return _size.x; }
    float Height() const { return _size.y; }
    /// Whatever the anchors are.
    void SetSize(Vec2 size) { SetSizeDelta(size - AnchorSpan()); }
    void SetSize(Axis axis, float length);
    /// Moves the left (or top) edge to `inset` from the same edge of the parent, whatever the anchors are.
    void SetInset(Axis axis, float inset);

    /// In the object's own space, where the pivot is the origin.
    Rect LocalRect() const { return {-_size * _pivot, _size * (1.f - _pivot)}; }
    /// The upright bounds in screen pixels.
    Rect ScreenRect() const;
    Vec2 ScreenToLocal(Vec2 point) const;

    /// Empty when the parent is a plain object; its origin then stands for all anchors.
    Ref<RectTransform> ParentRect() const;

protected:
    void Awake() override { Place(AnchoredPosition()); }
    void OnParentChanged(Object& moved, Keep keep) override;

private:
    Rect ParentArea() const;
    Vec2 AnchorPoint(const Rect& parent) const;
    Vec2 AnchorSpan() const { return ParentArea().Size() * (_anchors.max - _anchors.min); }
    void SetOffsets(Vec2 min, Vec2 max);
    void Dock(const Anchors& anchors);
    /// Each of these two leaves the axes of the other alone.
    void SetUnstretchedSize(Vec2 size);
    void SetStretchMargins(const Margins& margins);
    Margins StretchMargins() const;
    /// Derives the size and the object's position from the parent's rectangle.
    void Place(Vec2 anchoredPosition);
    void PlaceChildren();

    Anchors _anchors;
    Vec2 _pivot{0.5f, 0.5f}, _anchoredPosition{}, _sizeDelta{};
    /// Of the last placing: the rectangle, where the anchors were, and the local position given to the object.
    Vec2 _size{}, _anchorPoint{}, _placedAt{};
};

}  // namespace ww
