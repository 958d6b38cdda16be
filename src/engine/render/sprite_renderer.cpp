#include "engine/render/sprite_renderer.h"

#include <glm/common.hpp>

#include "engine/render/draw_list.h"

namespace ww {

WW_COMPONENT(SpriteRenderer);

void SpriteRenderer::Describe(Schema& schema) {
    Renderer::Describe(schema);
    schema.Field("sprite", sprite);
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

Rect SpriteRenderer::LocalRect() const {
    if (!sprite) return {};
    return _size ? Rect{-sprite.Pivot() * *_size, (1.f - sprite.Pivot()) * *_size} : sprite.WorldRect();
}

bool SpriteRenderer::MayShowIn(const Rect& view) const {
    if (Alpha() <= 0 || !sprite) return false;
    // A box around the pivot holds the drawing however it is flipped.
    const Rect rect = LocalRect();
    const Affine& matrix = Self().Matrix();
    const Vec2 local = glm::max(glm::abs(rect.min), glm::abs(rect.max));
    const Vec2 reach = glm::abs(matrix.x) * local.x + glm::abs(matrix.y) * local.y;
    return view.Overlaps({matrix.origin - reach, matrix.origin + reach});
}

void SpriteRenderer::Draw(DrawList& list, const Affine& toScreen, float alpha) const {
    if (!sprite) return;
    Affine map = toScreen * DrawnMatrix();
    map.x *= Mirror().x;
    map.y *= Mirror().y;
    const Rect rect = LocalRect();
    Paint paint = BasePaint(alpha);
    paint.grey = grey;
    paint.flash = flashColor.WithAlpha(flashColor.a * flash);

    if (outline.a > 0)
        list.AddOutline(sprite, rect, map, outline.WithAlpha(outline.a * paint.tint.a),
                        outlineWidth * Length(toScreen.x));
    if (!_size)
        list.Add(sprite, rect, map, paint);
    else if (tiled)
        list.AddTiled(sprite, rect, map, paint, sprite.WorldSize());
    else
        list.AddSliced(sprite, rect, map, paint, sprite.WorldSize().x / sprite.Size().x);
}

}  // namespace ww
