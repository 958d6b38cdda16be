#pragma once

#include <string_view>

#include "engine/ui/rect_transform.h"

namespace ww {

/// The setters of an edge take its distance inward from its anchor.
struct RectTransformExtensions {
    static RectTransform& ChangeToAllStretch(RectTransform& rect);
    static RectTransform& SetLeft(RectTransform& rect, float x);
    static RectTransform& SetRight(RectTransform& rect, float x);
    static RectTransform& SetBottom(RectTransform& rect, float y);
    static RectTransform& SetTop(RectTransform& rect, float y);
    /// Fills the parent.
    static RectTransform& SetStretchAll(RectTransform& rect);
    /// Fills the parent's left side.
    static RectTransform& SetStretchLeft(RectTransform& rect, float width);

    static void SetAnchoredPositionX(RectTransform& rect, float x) {
        rect.SetAnchoredPosition({x, rect.AnchoredPosition().y});
    }
    static void SetAnchoredPositionY(RectTransform& rect, float y) {
        rect.SetAnchoredPosition({rect.AnchoredPosition().x, y});
    }
    static void SetSizeDeltaX(RectTransform& rect, float x) { rect.SetSizeDelta({x, rect.SizeDelta().y}); }
    static void SetSizeDeltaY(RectTransform& rect, float y) { rect.SetSizeDelta({rect.SizeDelta().x, y}); }
};

struct TransformExtensions : RectTransformExtensions {
    static void SetScaleXYZ(Object& object, float scale) { object.SetLocalScale(Vec2(scale)); }
    static void SetScaleXY(Object& object, float x, float y) { object.SetLocalScale({x, y}); }
    /// To the world's origin, upright, at its own size.
    static void Reset(Object& object);
    /// The object itself or else its first descendant of that name, active or not.
    static Ref<Object> FindRecursively(Object& current, std::string_view name);
};

struct SceneObjectExtensions {
    template <class T>
    static T& GetOrAddComponent(Object& object) {
        const Ref<T> found = object.Get<T>();
        return found ? *found : object.Add<T>();
    }
};

using UtilsRectTransformExtensions = RectTransformExtensions;
using GameTransformExtensions = TransformExtensions;

}  // namespace ww
