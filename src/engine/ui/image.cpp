/*
 * Draws a sprite, or plain colour, up to a fill amount. Draw settles the area and the paint, then
 * takes one of two ways: a straight fill is one shortened rectangle, a round one a fan of
 * triangles about the centre. Both find the filled part in the unit square first and then map it
 * onto the area.
 */
#include "engine/ui/image.h"

#include "engine/render/draw_list.h"

namespace ww {
namespace {

/// The part of the unit square that a straight fill covers.
Rect FilledPart(FillDirection direction, float amount) {
    switch (direction) {
        case FillDirection::Left:
            return {{1 - amount, 0}, {1, 1}};
        case FillDirection::Up:
            return {{0, 0}, {1, amount}};
        case FillDirection::Down:
            return {{0, 1 - amount}, {1, 1}};
        // Serves Right, and also the round fills once they are full: at amount 1 this is the whole
        // square.
        default:
            return {{0, 0}, {amount, 1}};
    }
}

/// Where a hand turned from the top meets the edge of the unit square.
Vec2 EdgePoint(float degrees) {
    const Vec2 hand = Direction(degrees);
    // Dividing by the larger component stretches the hand to the edge: at 45 degrees both are
    // equal, and it ends in a corner.
    return 0.5f + hand * 0.5f / std::max(std::abs(hand.x), std::abs(hand.y));
}

}  // namespace

WW_COMPONENT(Image);

void Image::Describe(Schema& schema) {
    Graphic::Describe(schema);
    schema.Property<&Image::GetSprite, &Image::SetAuthoredSprite>("sprite", this);
    schema.Field("type", type);
    schema.Field("fill", fill);
    schema.Property<&Image::FillAmount, &Image::SetFillAmount>("fillAmount", this);
    schema.Field("keepAspect", keepAspect);
    schema.Field("spriteScale", spriteScale);
    schema.Field("grey", grey);
    schema.Field("shine", shine);
    schema.Field("additive", additive);
}

// Describe sets the sprite through this method, which may resize the rectangle; SetSprite leaves
// the size alone.
void Image::SetAuthoredSprite(Sprite sprite) {
    _sprite = sprite;
    const RectTransform& rect = GetRect();
    // With the anchors together, a zero size delta means a rectangle without any size. With the
    // anchors apart it means one that exactly fills the space between them, which must stay.
    if (rect.SizeDelta() == Vec2{} && rect.GetAnchors().min == rect.GetAnchors().max) SetNativeSize();
}

void Image::SetNativeSize() {
    if (_sprite) GetRect().SetSize(_sprite.Size());
}

Rect Image::Area() const {
    const Rect rect = GetRect().LocalRect();
    if (!keepAspect || !_sprite) return rect;
    const Vec2 room = rect.Size() / _sprite.Size();
    // The smaller ratio fits both ways: a 200 x 100 sprite in a 100 x 100 rectangle has ratios 0.5
    // and 1, and shows at 100 x 50.
    return Rect::Around(rect.Centre(), _sprite.Size() * std::min(room.x, room.y));
}

void Image::Draw(DrawList& list, const Affine& toScreen, float alpha) const {
    const Rect area = Area();
    if (_fillAmount <= 0 || area.Size().x <= 0 || area.Size().y <= 0) return;

    Paint paint{.tint = GetColor().WithAlpha(Alpha() * alpha), .grey = grey, .additive = additive};
    // Measured over the whole area and not the filled part, so the band's course does not depend
    // on the fill amount.
    if (shine > 0 && shine < 1) paint.shine = Shine::Across(toScreen.Bounds(area), shine);

    const bool round = fill == FillDirection::Clockwise || fill == FillDirection::CounterClockwise;
    // A full round fill goes the straight way, which also keeps its slicing or tiling; the fan has
    // neither.
    if (round && _fillAmount < 1)
        DrawRound(list, area, toScreen, paint);
    else
        DrawStraight(list, area, toScreen, paint);
}

void Image::DrawStraight(DrawList& list, const Rect& area, const Affine& toScreen, const Paint& paint) const {
    const Rect part = FilledPart(fill, _fillAmount);
    const Rect filled{PointIn(area, part.min), PointIn(area, part.max)};
    // A sliced bar is shortened rather than cut, so that it keeps its round end.
    if (_sprite && type == ImageType::Sliced && _sprite.HasBorder())
        list.AddSliced(_sprite, filled, toScreen, paint, spriteScale);
    else if (_sprite && type == ImageType::Tiled)
        list.AddTiled(_sprite, filled, toScreen, paint, _sprite.Size() * spriteScale);
    else
        list.Add(_sprite, filled, toScreen, paint, part);
}

void Image::DrawRound(DrawList& list, const Rect& area, const Affine& toScreen, const Paint& paint) const {
    // A slice of this size never goes round a corner of the square, so it is a triangle.
    constexpr float kSliceDegrees = 45;
    const auto corner = [&](Vec2 uv) { return Corner{toScreen.Point(PointIn(area, uv)), uv}; };
    const Corner centre = corner({0.5f, 0.5f});
    // Positive angles turn counterclockwise, so a clockwise fill negates them.
    const float sense = fill == FillDirection::Clockwise ? -1 : 1;
    const float sweep = 360 * _fillAmount;
    // An amount of 0.3 sweeps 108 degrees, in slices from 0 to 45, 45 to 90 and 90 to 108.
    for (float from = 0; from < sweep; from += kSliceDegrees) {
        const float to = std::min(from + kSliceDegrees, sweep);
        // The centre is given twice, which folds the quad into a triangle.
        list.AddQuad(_sprite, {centre, corner(EdgePoint(from * sense)), corner(EdgePoint(to * sense)), centre}, paint);
    }
}

}  // namespace ww
