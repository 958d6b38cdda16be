/*
 * Edits a `RectTransform` or `Object` in place. The rect methods return the rect they were given,
 * so calls can be chained.
 */
#include "foundation/utils/transform_extensions.h"

namespace ww {

RectTransform& RectTransformExtensions::ChangeToAllStretch(RectTransform& rect) {
    rect.SetAnchors({{0, 0}, {1, 1}});
    return rect;
}

RectTransform& RectTransformExtensions::SetLeft(RectTransform& rect, float x) {
    rect.SetOffsetMin({x, rect.OffsetMin().y});
    return rect;
}

RectTransform& RectTransformExtensions::SetRight(RectTransform& rect, float x) {
    // The upper offset counts right and up, so an inward distance has to be negated:
    // `SetRight(rect, 20)` stores -20. `SetTop` does the same for y.
    rect.SetOffsetMax({-x, rect.OffsetMax().y});
    return rect;
}

RectTransform& RectTransformExtensions::SetBottom(RectTransform& rect, float y) {
    rect.SetOffsetMin({rect.OffsetMin().x, y});
    return rect;
}

RectTransform& RectTransformExtensions::SetTop(RectTransform& rect, float y) {
    rect.SetOffsetMax({rect.OffsetMax().x, -y});
    return rect;
}

RectTransform& RectTransformExtensions::SetStretchAll(RectTransform& rect) {
    rect.Stretch();
    return rect;
}

RectTransform& RectTransformExtensions::SetStretchLeft(RectTransform& rect, float width) {
    // Both anchors sit at x 0, so the size delta's x is the full width; in y they span the parent,
    // so 0 means exactly its height.
    rect.SetAnchors({{0, 0}, {0, 1}});
    rect.SetPivot({0, 0.5f});
    rect.SetSizeDelta({width, 0});
    rect.SetAnchoredPosition({});
    return rect;
}

void TransformExtensions::Reset(Object& object) {
    object.SetPosition({});
    object.SetRotation(0);
    SetScaleXYZ(object, 1);
}

Ref<Object> TransformExtensions::FindRecursively(Object& current, std::string_view name) {
    return current.name == name ? &current : current.FindDescendant(name, Search::IncludeInactive);
}

}  // namespace ww
