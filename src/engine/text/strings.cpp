/*
 * Basic operations on UTF-8 text. Splitting, trimming and changing case work on bytes, which is
 * enough for them because bytes of multi-byte characters never look like ASCII. Whatever needs
 * whole characters goes through ToCodePoints, which repairs bad input first, and back through
 * ToUtf8. Replace is built from Split and Join and so shares Split's refusal of an empty search
 * text.
 */
#include "engine/text/strings.h"

#include <algorithm>
#include <iterator>

#include <fmt/format.h>
#include <utf8cpp/utf8.h>

#include "engine/core/error.h"

namespace ww {
namespace {

constexpr char32_t kJoiner = 0x200D;
constexpr char32_t kEmojiStyle = 0xFE0F;
constexpr char32_t kKeycap = 0x20E3;

/// Unicode's pictographic code points, with the flag letters and skin tones.
constexpr std::pair<char32_t, char32_t> kPictographs[] = {
    {0xA9, 0xA9},     {0xAE, 0xAE},     {0x203C, 0x203C}, {0x2049, 0x2049}, {0x2122, 0x2122},  {0x2139, 0x2139},
    {0x2194, 0x2199}, {0x21A9, 0x21AA}, {0x231A, 0x231B}, {0x2328, 0x2328}, {0x23CF, 0x23CF},  {0x23E9, 0x23F3},
    {0x23F8, 0x23FA}, {0x24C2, 0x24C2}, {0x25AA, 0x25AB}, {0x25B6, 0x25B6}, {0x25C0, 0x25C0},  {0x25FB, 0x25FE},
    {0x2600, 0x27BF}, {0x2934, 0x2935}, {0x2B05, 0x2B07}, {0x2B1B, 0x2B1C}, {0x2B50, 0x2B50},  {0x2B55, 0x2B55},
    {0x3030, 0x3030}, {0x303D, 0x303D}, {0x3297, 0x3297}, {0x3299, 0x3299}, {0x1F000, 0x1FAFF}};

bool IsPictograph(char32_t c) {
    return std::ranges::any_of(kPictographs, [c](const auto& range) { return c >= range.first && c <= range.second; });
}

bool ContinuesEmoji(char32_t c) {
    const bool tag = c >= 0xE0020 && c <= 0xE007F;
    return c == kJoiner || c == kEmojiStyle || c == kKeycap || tag;
}

// Tells a keycap from a plain digit by looking ahead: "1" counts if U+20E3 follows, with or
// without U+FE0F in between. The text must not be empty.
bool StartsKeycap(std::u32string_view text) {
    if (text[0] != '#' && text[0] != '*' && (text[0] < '0' || text[0] > '9')) return false;
    text.remove_prefix(1);
    if (text.starts_with(kEmojiStyle)) text.remove_prefix(1);
    return text.starts_with(kKeycap);
}

std::string ShiftLetters(std::string_view text, char fromA, char toA) {
    std::string shifted(text);
    // Bytes outside the 26 letters stay as they are, so accented letters keep their case.
    for (char& c : shifted)
        if (c >= fromA && c <= fromA + ('z' - 'a')) c = static_cast<char>(c - fromA + toA);
    return shifted;
}

}  // namespace

std::vector<std::string> Split(std::string_view text, std::string_view separator) {
    // An empty separator would be found at position 0 forever, and the loop below would never end.
    if (separator.empty()) Fail("cannot split '{}' at the empty text", text);
    std::vector<std::string> pieces;
    for (size_t end; (end = text.find(separator)) != std::string_view::npos; text.remove_prefix(end + separator.size()))
        pieces.emplace_back(text.substr(0, end));
    // The rest after the last separator, possibly empty: "a,,b," gives "a", "", "b" and "".
    pieces.emplace_back(text);
    return pieces;
}

std::string Join(const std::vector<std::string>& pieces, std::string_view separator) {
    return fmt::format("{}", fmt::join(pieces, separator));
}

std::string Replace(std::string_view text, std::string_view from, std::string_view to) {
    return Join(Split(text, from), to);
}

std::string Trim(std::string_view text, std::string_view characters) {
    const size_t first = text.find_first_not_of(characters);
    // Nothing but dropped characters; substr would throw for this position.
    if (first == std::string_view::npos) return {};
    return std::string(text.substr(first, text.find_last_not_of(characters) + 1 - first));
}

std::string ToLower(std::string_view text) {
    return ShiftLetters(text, 'A', 'a');
}

std::string ToUpper(std::string_view text) {
    return ShiftLetters(text, 'a', 'A');
}

std::u32string ToCodePoints(std::string_view text) {
    std::string valid;
    try {
        utf8::replace_invalid(text.begin(), text.end(), std::back_inserter(valid));
    } catch (const utf8::not_enough_room&) {
        // The text ended in the middle of a character. What came before is already in `valid`, and
        // the broken tail becomes one U+FFFD.
        valid += "\uFFFD";
    }
    std::u32string codePoints;
    // The unchecked conversion relies on the repair above.
    utf8::unchecked::utf8to32(valid.begin(), valid.end(), std::back_inserter(codePoints));
    return codePoints;
}

// Throws for surrogates and for values above U+10FFFF, which have no UTF-8 form.
std::string ToUtf8(std::u32string_view codePoints) {
    std::string text;
    utf8::utf32to8(codePoints.begin(), codePoints.end(), std::back_inserter(text));
    return text;
}

int CodePointCount(std::string_view text) {
    return static_cast<int>(ToCodePoints(text).size());
}

std::string RemoveEmoji(std::string_view text) {
    const std::u32string all = ToCodePoints(text);
    std::u32string kept;
    bool inEmoji = false;
    for (std::u32string_view rest = all; !rest.empty(); rest.remove_prefix(1)) {
        // Joiners and style marks are dropped just behind an emoji, since other scripts use the
        // joiner too. For a keycap, the digit starts the run and the two marks after it continue
        // it.
        inEmoji = IsPictograph(rest[0]) || StartsKeycap(rest) || (inEmoji && ContinuesEmoji(rest[0]));
        if (!inEmoji) kept += rest[0];
    }
    return ToUtf8(kept);
}

}  // namespace ww
