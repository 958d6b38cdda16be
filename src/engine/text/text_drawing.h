#pragma once

#include "engine/core/math.h"
#include "engine/text/text_layout.h"

namespace ww {

class DrawList;
class Schema;

inline constexpr Color kInk = Color::Hex(0x221a35);

/// How glyphs are coloured. Lengths are in ems.
struct TextPaint {
    /// All but the colour, which its owner keeps.
    void Describe(Schema& schema);

    /// Its alpha also fades tagged colours and the outline.
    Color color = kWhite;
    /// At most 0.14, which is as far as a glyph's distance field reaches.
    float outline = 0;
    Color outlineColor = kInk;
    /// How far the outline is repeated downward, as a drop shadow.
    float shadow = 0;
    /// Thickens the strokes.
    float weight = 0;
};

/// `toScreen` maps the layout's box, whose bottom left corner is the origin, to the screen.
void DrawText(DrawList& list, const TextLayout& layout, const Affine& toScreen, const TextPaint& paint);

}  // namespace ww
