/*
 * Draws one sprite with its pivot on the object, at its own size or at a set one. LocalRect gives
 * the box that both GetExtent and Draw start from, so whatever changes it must call ExtentChanged,
 * as both setters do. Draw then chooses between plain, tiled and sliced drawing.
 */
#include "engine/render/sprite_renderer.h"

#include <glm/common.hpp>

#include "engine/render/draw_list.h"

namespace ww {

WW_COMPONENT(SpriteRenderer);

void SpriteRenderer::Describe(Schema& schema) {
    Renderer::Describe(schema);
    schema.Property<&SpriteRenderer::GetSprite, &SpriteRenderer::SetSprite>("sprite", this);
    schema.Property<&SpriteRenderer::Size, &SpriteRenderer::SetSize>("size", this);
    schema.Axes<&SpriteRenderer::Size, &SpriteRenderer::SetSize>("width", "height", this);
    schema.Field("flipX", flipX);
    schema.Field("flipY", flipY);
    schema.Field("tiled", tiled);
    schema.Field("grey", grey);
    schema.Field("flash", flash);
    schema.Field("flashColor", flashColor);
    schema.Field("outline", outline);
    schema.Field("outlineWidth", outlineWidth);
}

void SpriteRenderer::SetSize(Vec2 size) {
    _size = size;
    ExtentChanged();
}

void SpriteRenderer::SetSprite(Sprite sprite) {
    if (sprite == _sprite) return;
    _sprite = sprite;
    ExtentChanged();
}

Rect SpriteRenderer::LocalRect() const {
    if (!_sprite) return {};
    // A set size is split at the pivot: size (2, 4) with pivot (0.5, 0) gives (-1, 0) to (1, 4).
    return _size ? Rect{-_sprite.Pivot() * *_size, (1.f - _sprite.Pivot()) * *_size} : _sprite.WorldRect();
}

Renderer::Extent SpriteRenderer::GetExtent() const {
    if (Alpha() <= 0 || !_sprite) return {.kind = Extent::kNothing};
    const Rect rect = LocalRect();
    // The larger distance on each axis covers both mirrorings, so flips need no ExtentChanged: -1
    // to 3 gives 3.
    return {.kind = Extent::kBox, .reach = glm::max(glm::abs(rect.min), glm::abs(rect.max))};
}

void SpriteRenderer::Draw(DrawList& list, const Affine& toScreen, float alpha) const {
    if (!_sprite) return;
    Affine map = toScreen * DrawnMatrix();
    // Mirroring turns the axes and leaves the rectangle alone, so the drawing flips about its
    // pivot.
    map.x *= Mirror().x;
    map.y *= Mirror().y;
    const Rect rect = LocalRect();
    Paint paint = BasePaint(alpha);
    paint.grey = grey;
    paint.flash = flashColor.WithAlpha(flashColor.a * flash);

    // The width takes the scale of toScreen but not the object's, and so stays in world units.
    if (outline.a > 0)
        list.AddOutline(_sprite, rect, map, outline.WithAlpha(outline.a * paint.tint.a),
                        outlineWidth * Length(toScreen.x));
    // Most sized sprites have no border, and slicing one would only stretch it as a whole.
    if (!_size || (!tiled && !_sprite.HasBorder()))
        list.Add(_sprite, rect, map, paint);
    else if (tiled)
        list.AddTiled(_sprite, rect, map, paint, _sprite.WorldSize());
    else
        list.AddSliced(_sprite, rect, map, paint, _sprite.WorldSize().x / _sprite.Size().x);
}

}  // namespace ww
