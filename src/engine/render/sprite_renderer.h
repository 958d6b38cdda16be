#pragma once

#include <optional>

#include "engine/render/renderer.h"
#include "engine/render/sprite.h"

namespace ww {

/// Shows a sprite with its pivot on the object. Without a sprite it shows nothing.
///
/// Aligned to a cache line, so that drawing it touches three lines: the first, with the class and the object, the
/// second, with the colour and the figure, and the third, with the sprite and all that colours it. Unaligned, its 200
/// bytes reach into four; only an outline reads its width from a fourth.
class alignas(64) SpriteRenderer final : public Renderer {
public:
    void Describe(Schema& schema) override;

    /// What is drawn, in the object's own units: the sprite's size until another is set. A sprite with a border is
    /// sliced to that size, and any other stretched or `tiled`.
    Vec2 Size() const { return _size ? *_size : _sprite ? _sprite.WorldSize() : Vec2{}; }
    void SetSize(Vec2 size);
    Sprite GetSprite() const { return _sprite; }
    void SetSprite(Sprite sprite);
    /// The upright bounds in the world.
    Rect Bounds() const { return Self().Matrix().Bounds(Flipped(LocalRect())); }

    void Draw(DrawList& list, const Affine& toScreen, float alpha) const override;

private:
    Sprite _sprite;
    std::optional<Vec2> _size;

public:
    bool flipX = false, flipY = false;
    bool tiled = false;
    float grey = 0;
    /// How far `flashColor` covers the drawing, from 0 to 1.
    float flash = 0;
    Color flashColor = kWhite;
    Color outline = kClear;
    /// In world units.
    float outlineWidth = 0.06f;

private:
    Extent GetExtent() const override;
    Rect LocalRect() const;
    Vec2 Mirror() const { return {flipX ? -1 : 1, flipY ? -1 : 1}; }
    Rect Flipped(const Rect& rect) const { return Affine::Of({}, 0, Mirror()).Bounds(rect); }
};

}  // namespace ww
