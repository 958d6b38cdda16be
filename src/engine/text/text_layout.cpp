#include "engine/text/text_layout.h"

#include <algorithm>
#include <span>

#include "engine/text/font.h"

namespace ww {
namespace {

/// So that a box sized to its text holds that text, whatever rounding did to either.
constexpr float kSlack = 0.05f;
/// The height of a line that stands alone, in ems.
constexpr float kLineHeight = 1.1f;
constexpr float kShrinkStep = 0.96f;

using Characters = std::span<const StyledCharacter>;

struct Line {
    Characters characters;
    float width = 0;
    /// That of its largest character.
    float size = 0;
    /// From the top of the text down to the middle of this line.
    float middle = 0;
};

struct Paragraphs {
    std::vector<Line> lines;
    Vec2 extent{};
    bool splitsWord = false;
};

bool IsBlank(char32_t character) {
    return character == ' ' || character == '\t' || character == '\r';
}

float Advance(const StyledCharacter& styled, float size) {
    return Font::Main().Advance(IsBlank(styled.character) ? ' ' : styled.character) * styled.scale * size;
}

bool IsDigit(char32_t character) {
    return character >= '0' && character <= '9';
}

/// Whether the blank at `index` follows a number, such as "3", "-20" or "1,000.5", and comes before a word: that word
/// is the number's unit, and goes on the same line.
bool JoinsNumberToUnit(Characters text, size_t index) {
    if (index + 1 >= text.size() || IsBlank(text[index + 1].character) || IsDigit(text[index + 1].character))
        return false;
    size_t start = index;
    while (start > 0 && !IsBlank(text[start - 1].character)) --start;
    bool hasDigit = false;
    for (size_t i = start; i < index; ++i) {
        const char32_t character = text[i].character;
        const bool isSign = i == start && (character == '-' || character == '+');
        if (!IsDigit(character) && character != ',' && character != '.' && !isSign) return false;
        hasDigit |= IsDigit(character);
    }
    return hasDigit;
}

/// A hyphen that follows a blank is a minus sign, and stays with its number.
bool MayBreakAfter(Characters text, size_t index) {
    const char32_t character = text[index].character;
    if (IsBlank(character)) return !JoinsNumberToUnit(text, index);
    return character == '-' && index > 0 && !IsBlank(text[index - 1].character);
}

Line MeasureLine(Characters characters, float size) {
    while (!characters.empty() && IsBlank(characters.back().character))
        characters = characters.first(characters.size() - 1);
    Line line{characters, 0, characters.empty() ? size : 0};
    for (const StyledCharacter& styled : characters) {
        line.width += Advance(styled, size);
        line.size = std::max(line.size, styled.scale * size);
    }
    return line;
}

/// How many characters of a paragraph go on its first line: at least one, unless it is empty.
size_t FirstLineLength(Characters paragraph, float size, float width, bool& splitsWord) {
    size_t lastBreak = 0;
    float x = 0;
    for (size_t i = 0; i < paragraph.size(); ++i) {
        x += Advance(paragraph[i], size);
        if (x > width + kSlack && i > 0 && !IsBlank(paragraph[i].character)) {
            splitsWord |= lastBreak == 0;
            return lastBreak > 0 ? lastBreak : i;
        }
        if (MayBreakAfter(paragraph, i)) lastBreak = i + 1;
    }
    return paragraph.size();
}

Paragraphs BreakLines(Characters text, const TextStyle& style, float width) {
    Paragraphs result;
    for (bool last = text.empty(); !last;) {
        const auto end = std::ranges::find(text, U'\n', &StyledCharacter::character);
        Characters paragraph(text.begin(), end);
        last = end == text.end();
        if (!last) text = Characters(end + 1, text.end());
        do {
            const size_t length =
                style.wrap ? FirstLineLength(paragraph, style.size, width, result.splitsWord) : paragraph.size();
            result.lines.push_back(MeasureLine(paragraph.first(length), style.size));
            paragraph = paragraph.subspan(length);
        } while (!paragraph.empty());
    }

    for (Line& line : result.lines) {
        if (&line != &result.lines.front()) result.extent.y += (style.lineSpacing - kLineHeight) * line.size;
        line.middle = result.extent.y + kLineHeight * line.size / 2;
        result.extent = {std::max(result.extent.x, line.width), result.extent.y + kLineHeight * line.size};
    }
    return result;
}

bool FitsIn(Vec2 extent, Vec2 box) {
    return extent.x <= box.x + kSlack && extent.y <= box.y + kSlack;
}

}  // namespace

bool TextLayout::Fits(Vec2 box) const {
    return lineCount == 0 || FitsIn(extent, box);
}

TextLayout LayOut(const StyledText& text, const TextStyle& style, Vec2 box) {
    const Paragraphs set = BreakLines(text, style, box.x);
    TextLayout layout{.extent = set.extent,
                      .fontSize = style.size,
                      .lineCount = static_cast<int>(set.lines.size()),
                      .splitsWord = set.splitsWord};
    const float top = set.extent.y + (box.y - set.extent.y) * style.alignment.y;
    for (const Line& line : set.lines) {
        // Capitals and digits, not the font's own line box, are what looks centred on a button.
        Vec2 pen{(box.x - line.width) * style.alignment.x,
                 top - line.middle - Font::Main().CapHeight() * line.size / 2};
        for (const StyledCharacter& styled : line.characters) {
            if (!IsBlank(styled.character))
                layout.glyphs.push_back({styled.character, pen, styled.scale * style.size, styled.color});
            pen.x += Advance(styled, style.size);
        }
    }
    return layout;
}

TextLayout LayOutToFit(const StyledText& text, TextStyle style, Vec2 box, float minSize) {
    for (minSize = std::max(minSize, 1.f); style.size > minSize;) {
        const Paragraphs set = BreakLines(text, style, box.x);
        if (!set.splitsWord && FitsIn(set.extent, box)) break;
        style.size = std::max(style.size * kShrinkStep, minSize);
    }
    const auto tooWide = [&](const StyledText& shown) {
        return BreakLines(shown, style, box.x).extent.x > box.x + kSlack;
    };
    if (style.wrap || !style.ellipsis || !tooWide(text)) return LayOut(text, style, box);

    StyledText cut = text;
    StyledCharacter ellipsis = cut.back();
    ellipsis.character = U'\u2026';
    for (;;) {
        cut.pop_back();
        while (!cut.empty() && IsBlank(cut.back().character)) cut.pop_back();
        cut.push_back(ellipsis);
        if (cut.size() == 1 || !tooWide(cut)) return LayOut(cut, style, box);
        cut.pop_back();
    }
}

Vec2 MeasureText(const StyledText& text, const TextStyle& style, float width) {
    return BreakLines(text, style, width).extent;
}

}  // namespace ww
