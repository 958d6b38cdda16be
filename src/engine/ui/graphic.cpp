/*
 * Exposes the settings of graphics and masks, and tests whether a point lies in a graphic's padded
 * rectangle.
 */
#include "engine/ui/graphic.h"

namespace ww {

WW_COMPONENT(InvisibleGraphic);
WW_COMPONENT(RectMask);

void Graphic::Describe(Schema& schema) {
    schema.Property<&Graphic::GetColor, &Graphic::SetColor>("color", this);
    schema.Property<&Graphic::Alpha, &Graphic::SetAlpha>("alpha", this);
    schema.Field("hitTarget", hitTarget);
    schema.Field("hitPadding", hitPadding);
}

bool Graphic::Catches(Vec2 point) const {
    const Rect rect = GetRect().LocalRect();
    // Padding applies on each side, so 10 makes a rectangle 100 wide catch over 120; a negative
    // one shrinks it.
    return hitTarget && Rect{rect.min - hitPadding, rect.max + hitPadding}.Contains(point);
}

void RectMask::Describe(Schema& schema) {
    schema.Field("padding", padding);
}

}  // namespace ww
