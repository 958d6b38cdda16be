/*
 * Turns marked-up text into a flat list of characters, each with its own scale and optional
 * colour. RichText cuts the text at the angle brackets and hands each candidate tag to OpenTags,
 * which keeps one stack for colours and one for sizes. Append stamps the tops of both stacks on
 * the characters, so a tag affects just what is appended after it. WithoutTags runs the same
 * reader and keeps the characters.
 */
#include "engine/text/rich_text.h"

#include "engine/core/words.h"
#include "engine/text/strings.h"

namespace ww {
namespace {

/// The colours and sizes of the tags that are open.
class OpenTags {
public:
    explicit OpenTags(float fontSize) : _fontSize(fontSize) {}

    /// Takes what stands between the angle brackets; false when that is no tag.
    bool Apply(std::string_view tag) {
        if (tag == "/color") return Close(_colors);
        if (tag == "/size") return Close(_scales);
        const size_t equals = tag.find('=');
        if (equals == std::string_view::npos) return false;
        const std::string_view name = tag.substr(0, equals);
        const std::string_view value = tag.substr(equals + 1);
        if (name == "color") return Open(_colors, Color::Parse(value));
        return name == "size" && Open(_scales, ReadScale(value));
    }

    void Append(std::string_view text, StyledText& styled) const {
        for (const char32_t character : ToCodePoints(text))
            styled.push_back({character, _scales.empty() ? 1 : _scales.back(),
                              _colors.empty() ? std::nullopt : std::optional(_colors.back())});
    }

private:
    std::optional<float> ReadScale(std::string_view value) const {
        const bool percent = value.ends_with('%');
        // Subtracting the bool cuts off the percent sign if there is one.
        const auto number = ExactNumber<int>(value.substr(0, value.size() - percent));
        if (!number || *number <= 0) return std::nullopt;
        // At font size 32, "48" gives 1.5, and "80%" gives 0.8. Both are relative to the label,
        // not to an enclosing size tag, so 50% inside 50% is still 0.5.
        return *number / (percent ? 100 : _fontSize);
    }

    template <class T>
    static bool Open(std::vector<T>& stack, std::optional<T> value) {
        if (value) stack.push_back(*value);
        return value.has_value();
    }

    // A closing tag with nothing to close still counts as a tag, so it vanishes from the text.
    template <class T>
    static bool Close(std::vector<T>& stack) {
        if (!stack.empty()) stack.pop_back();
        return true;
    }

    float _fontSize;
    std::vector<Color> _colors;
    std::vector<float> _scales;
};

}  // namespace

StyledText PlainText(std::string_view text) {
    StyledText styled;
    // No tag is ever applied here, so the font size has no effect.
    OpenTags(1).Append(text, styled);
    return styled;
}

StyledText RichText(std::string_view text, float fontSize) {
    StyledText styled;
    OpenTags tags(fontSize);
    for (size_t open; (open = text.find('<')) != std::string_view::npos;) {
        tags.Append(text.substr(0, open), styled);
        text.remove_prefix(open + 1);
        const size_t close = text.find('>');
        // When this is no tag, just the "<" becomes text and the search goes on right behind it.
        // In "a <b <size=80%>" the first candidate, "b <size=80%", is refused, and the real tag is
        // still found.
        if (close != std::string_view::npos && tags.Apply(text.substr(0, close)))
            text.remove_prefix(close + 1);
        else
            tags.Append("<", styled);
    }
    tags.Append(text, styled);
    return styled;
}

std::string WithoutTags(std::string_view text) {
    std::u32string plain;
    for (const StyledCharacter& styled : RichText(text, 1)) plain += styled.character;
    return ToUtf8(plain);
}

}  // namespace ww
