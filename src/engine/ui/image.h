#pragma once

#include "engine/render/sprite.h"
#include "engine/ui/graphic.h"

namespace ww {

struct Paint;

/// `Sliced` keeps a sprite's border, and is the same as `Simple` for a sprite that has none.
WW_ENUM(ImageType, Simple, Sliced, Tiled);
/// The way in which an image grows with its fill amount. The round ones start at the top.
WW_ENUM(FillDirection, Right, Left, Up, Down, Clockwise, CounterClockwise);

/// A sprite in a rectangle; plain colour when it has no sprite.
class Image : public Graphic {
public:
    void Describe(Schema& schema) override;
    void Draw(DrawList& list, const Affine& toScreen, float alpha) const override;

    Sprite GetSprite() const { return _sprite; }
    void SetSprite(Sprite sprite) { _sprite = sprite; }
    /// Gives the rectangle the sprite's own size.
    void SetNativeSize();

    float FillAmount() const { return _fillAmount; }
    void SetFillAmount(float amount) { _fillAmount = amount > 0 ? std::min(amount, 1.f) : 0; }

    ImageType type = ImageType::Sliced;
    FillDirection fill = FillDirection::Right;
    /// Shrinks the picture to the sprite's proportions, centred in the rectangle.
    bool keepAspect = false;
    /// Of the border when sliced, of the tile when tiled.
    float spriteScale = 1;
    /// 0 keeps the colours, 1 leaves only their brightness.
    float grey = 0;
    /// How far a bright band has swept across; it shows between 0 and 1.
    float shine = 0;
    bool additive = false;

private:
    void SetAuthoredSprite(Sprite sprite);
    Rect Area() const;
    void DrawStraight(DrawList& list, const Rect& area, const Affine& toScreen, const Paint& paint) const;
    void DrawRound(DrawList& list, const Rect& area, const Affine& toScreen, const Paint& paint) const;

    Sprite _sprite;
    float _fillAmount = 1;
};

}  // namespace ww
