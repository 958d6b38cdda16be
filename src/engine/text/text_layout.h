#pragma once

#include <limits>
#include <optional>
#include <vector>

#include "engine/core/math.h"
#include "engine/text/rich_text.h"

namespace ww {

inline constexpr float kUnbounded = std::numeric_limits<float>::infinity();

/// How a text is set, whatever its box.
struct TextStyle {
    float size = 40;
    /// From baseline to baseline, in ems.
    float lineSpacing = 1.3f;
    bool wrap = true;
    /// A line that may not wrap, and is too wide even at its smallest size, is cut and ends in an ellipsis: for what
    /// players write, such as names. Any other text that does not fit is a fault of the layout, and shows as one.
    bool ellipsis = false;
    /// Where the lines sit in the box: (0, 0) is bottom left and (1, 1) top right.
    Vec2 alignment{0.5f, 0.5f};

    bool operator==(const TextStyle&) const = default;
};

struct PlacedGlyph {
    char32_t character;
    /// On the baseline, measured from the bottom left corner of the box.
    Vec2 pen;
    float size;
    std::optional<Color> color;
};

/// A text set in a box.
struct TextLayout {
    /// Without the blanks.
    std::vector<PlacedGlyph> glyphs;
    /// Of the lines together.
    Vec2 extent{};
    float fontSize = 0;
    int lineCount = 0;
    /// A word was longer than a line and had to be cut.
    bool splitsWord = false;

    bool Fits(Vec2 box) const;
};

/// Lines break at blanks and after hyphens, in Hangul as in Latin, but never between a number and the word after it,
/// its unit ("3 min."); only a word longer than a line is cut.
TextLayout LayOut(const StyledText& text, const TextStyle& style, Vec2 box);

/// The same at the largest size, down to `minSize`, at which the text fits the box with its words whole.
TextLayout LayOutToFit(const StyledText& text, TextStyle style, Vec2 box, float minSize);

/// The room that the text takes when its lines may be `width` long.
Vec2 MeasureText(const StyledText& text, const TextStyle& style, float width = kUnbounded);

}  // namespace ww
