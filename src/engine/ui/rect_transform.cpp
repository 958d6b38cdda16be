/*
 * Derives the size and local position of a rectangle from its parent's rectangle, its anchors, its
 * pivot and two stored values, the anchored position and the size delta. Setters change their
 * input and end in `Place`, which computes both results and, when the size is new, places the
 * children and tells the layout. `_placedAt` and `_anchorPoint` remember the last placement;
 * `AnchoredPosition` uses them to tell whether something else has moved the object since.
 */
#include "engine/ui/rect_transform.h"

#include "engine/ui/layout.h"

namespace ww {
namespace {

struct Preset {
    std::string_view name;
    Anchors anchors;
};

constexpr Anchors At(float x, float y) {
    return {{x, y}, {x, y}};
}

constexpr Preset kPresets[] = {
    {"center", At(0.5f, 0.5f)},
    {"left", At(0, 0.5f)},
    {"right", At(1, 0.5f)},
    {"top", At(0.5f, 1)},
    {"bottom", At(0.5f, 0)},
    {"top-left", At(0, 1)},
    {"top-right", At(1, 1)},
    {"bottom-left", At(0, 0)},
    {"bottom-right", At(1, 0)},
    {"stretch", {{0, 0}, {1, 1}}},
    {"stretch-x", {{0, 0.5f}, {1, 0.5f}}},
    {"stretch-y", {{0.5f, 0}, {0.5f, 1}}},
    {"stretch-top", {{0, 1}, {1, 1}}},
    {"stretch-bottom", {{0, 0}, {1, 0}}},
    {"stretch-left", {{0, 0}, {0, 1}}},
    {"stretch-right", {{1, 0}, {1, 1}}},
};

/// Takes the coordinates of the stretching axes from one vector and the others from the other.
Vec2 Pick(const Anchors& anchors, Vec2 stretched, Vec2 fixed) {
    return {anchors.Stretches(Axis::Horizontal) ? stretched.x : fixed.x,
            anchors.Stretches(Axis::Vertical) ? stretched.y : fixed.y};
}

}  // namespace

WW_COMPONENT(RectTransform);

void ReadValue(const Source& source, Margins& margins) {
    const auto n = Read<std::vector<float>>(source);
    // The order is left, top, right, bottom. A single number goes to all four sides; "8 20" means
    // 8 at the left and right and 20 at the top and bottom.
    if (n.size() == 4)
        margins = {n[0], n[1], n[2], n[3]};
    else if (n.size() == 1 || n.size() == 2)
        margins = {n.front(), n.back(), n.front(), n.back()};
    else
        source.Fail(fmt::format("'{}' is not one, two or four margins", source.Text()));
}

void ReadValue(const Source& source, Anchors& anchors) {
    const auto words = source.Items();
    if (const auto preset = std::ranges::find(kPresets, source.Text(), &Preset::name); preset != std::end(kPresets)) {
        anchors = preset->anchors;
    } else if (words.size() == 2 || words.size() == 4) {
        const auto n = Read<std::vector<float>>(source);
        // Four numbers are two corners, two are one point used for both: for "0.5 1" the index
        // `n.size() - 2` is 0, so both corners become (0.5, 1).
        anchors = {{n[0], n[1]}, {n[n.size() - 2], n.back()}};
    } else {
        source.Fail(
            fmt::format("'{}' is not a place such as center, top-left, stretch-top or \"0.5 1\"", source.Text()));
    }
}

void RectTransform::Describe(Schema& schema) {
    // In this order: what a later one means depends on the earlier ones.
    schema.Property<&RectTransform::GetAnchors, &RectTransform::Dock>("dock", this);
    schema.Property<&RectTransform::GetAnchors, &RectTransform::SetAnchors>("anchor", this);
    schema.Property<[](RectTransform* self) { return At(self->_pivot.x, self->_pivot.y); },
                    [](RectTransform* self, const Anchors& point) { self->SetPivot(point.Centre()); }>("pivot", this);
    schema.Property<&RectTransform::Size, &RectTransform::SetUnstretchedSize>("size", this);
    schema.Axes<&RectTransform::Size, &RectTransform::SetUnstretchedSize>("width", "height", this);
    schema.Property<&RectTransform::AnchoredPosition, &RectTransform::SetAnchoredPosition>("position", this);
    schema.Axes<&RectTransform::AnchoredPosition, &RectTransform::SetAnchoredPosition>("x", "y", this);
    schema.Property<&RectTransform::StretchMargins, &RectTransform::SetStretchMargins>("margin", this);
}

RectTransform& RectTransform::Of(const Object& object) {
    if (const auto rect = object.Get<RectTransform>()) return *rect;
    Fail("{} is not a <rect>", object.Path());
}

void RectTransform::SetAnchors(const Anchors& anchors) {
    _anchors = anchors;
    // The anchored position and the size delta keep their numbers, so new anchors may move and
    // resize the rectangle.
    Place(AnchoredPosition());
}

void RectTransform::SetPivot(Vec2 pivot) {
    _pivot = pivot;
    Place(AnchoredPosition());
    // A new pivot shifts the local rectangle that the children are placed in, yet `Place` passes
    // on only changes of size.
    PlaceChildren();
}

void RectTransform::Dock(const Anchors& anchors) {
    SetAnchors(anchors);
    SetPivot(anchors.Centre());
}

Vec2 RectTransform::AnchoredPosition() const {
    const Vec2 position = Self().LocalPosition();
    // While the object is where `Place` put it, the stored value is exact. If it was moved
    // directly, the distance from the last anchor point counts: an anchor point at 100 and an
    // object now at 130 give 30.
    return position == _placedAt ? _anchoredPosition : position - _anchorPoint;
}

void RectTransform::SetAnchoredPosition(Vec2 position) {
    Place(position);
}

void RectTransform::SetSizeDelta(Vec2 sizeDelta) {
    _sizeDelta = sizeDelta;
    Place(AnchoredPosition());
}

void RectTransform::SetOffsets(Vec2 min, Vec2 max) {
    _sizeDelta = max - min;
    // Offsets of 10 and -20 with a pivot of 0.5 give a size delta of -30 and a position of 10 - 15
    // = -5: the middle lies 5 left of the anchors' middle.
    Place(min + _sizeDelta * _pivot);
}

void RectTransform::Stretch(const Margins& margins) {
    _anchors = {{0, 0}, {1, 1}};
    SetStretchMargins(margins);
}

Margins RectTransform::StretchMargins() const {
    // Margins count inward and offsets to the right and up, so the right and top change sign: a
    // right margin of 20 is an offset of -20.
    return {OffsetMin().x, -OffsetMax().y, -OffsetMax().x, OffsetMin().y};
}

void RectTransform::SetStretchMargins(const Margins& margins) {
    // Axes that do not stretch get their present offsets back, so margins leave them as they are.
    SetOffsets(Pick(_anchors, {margins.left, margins.bottom}, OffsetMin()),
               Pick(_anchors, {-margins.right, -margins.top}, OffsetMax()));
}

void RectTransform::SetUnstretchedSize(Vec2 size) {
    // Along a stretching axis the size follows from the parent and the margins, so the given
    // length is ignored there.
    SetSizeDelta(Pick(_anchors, _sizeDelta, size));
}

void RectTransform::SetSize(Axis axis, float length) {
    Vec2 sizeDelta = _sizeDelta;
    // Works for stretching axes too: a length of 150 where the anchors span 200 is stored as -50.
    Along(sizeDelta, axis) = length - Along(AnchorSpan(), axis);
    SetSizeDelta(sizeDelta);
}

void RectTransform::SetInset(Axis axis, float inset) {
    const Rect parent = ParentArea(), own = LocalRect();
    Vec2 position = AnchoredPosition();
    // This is where the pivot has to lie in the parent, with insets counted from its left and top
    // edges. With a parent from 0 to 200, a child from -50 to 50 and an inset of 10, x is 0 + 10 +
    // 50 = 60 and y is 200 - 10 - 50 = 140.
    const Vec2 target{parent.min.x + inset - own.min.x, parent.max.y - inset - own.max.y};
    Along(position, axis) = Along(target - AnchorPoint(parent), axis);
    Place(position);
}

Rect RectTransform::ScreenRect() const {
    return Self().Matrix().Bounds(LocalRect());
}

Vec2 RectTransform::ScreenToLocal(Vec2 point) const {
    return Self().Matrix().Inverse().Point(point);
}

Ref<RectTransform> RectTransform::ParentRect() const {
    const auto parent = Self().Parent();
    return parent ? parent->Get<RectTransform>() : nullptr;
}

Rect RectTransform::ParentArea() const {
    const auto parent = ParentRect();
    return parent ? parent->LocalRect() : Rect{};
}

Vec2 RectTransform::AnchorPoint(const Rect& parent) const {
    // The pivot chooses the point between the anchors: anchors at 0 and 1 with a pivot of 0.25 in
    // a parent 200 wide give a point 50 from its left edge.
    return parent.min + parent.Size() * (_anchors.min + (_anchors.max - _anchors.min) * _pivot);
}

void RectTransform::OnParentChanged(Object& moved, Keep keep) {
    if (&moved != &Self()) return;
    if (keep == Keep::Local) return Place(AnchoredPosition());
    // Here the size and the object's position are what stays, so both stored values are worked out
    // anew for the new parent: a size of 100 where the anchors span 300 becomes a delta of -200.
    _sizeDelta = _size - AnchorSpan();
    Place(Self().LocalPosition() - AnchorPoint(ParentArea()));
}

void RectTransform::Place(Vec2 anchoredPosition) {
    const Rect parent = ParentArea();
    _anchoredPosition = anchoredPosition;
    _anchorPoint = AnchorPoint(parent);
    _placedAt = _anchorPoint + anchoredPosition;
    Self().SetLocalPosition(_placedAt);

    const Vec2 size = parent.Size() * (_anchors.max - _anchors.min) + _sizeDelta;
    // Children are placed relative to this rectangle, so a mere move ends here. `_size` is stored
    // before they are placed, as their own sizes and positions derive from this rectangle. The
    // check also stops the descent at the first rectangle whose size stays the same.
    if (std::exchange(_size, size) == size) return;
    PlaceChildren();
    Layout::Invalidate(*this);
}

void RectTransform::PlaceChildren() {
    // A child without a `RectTransform` ends the descent; for rectangles directly below it
    // `ParentRect` is empty as well.
    for (int i = 0; i < Self().ChildCount(); ++i)
        if (const auto child = Self().ChildAt(i).Get<RectTransform>()) child->Place(child->AnchoredPosition());
}

}  // namespace ww
