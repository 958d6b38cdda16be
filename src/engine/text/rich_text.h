#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

namespace ww {

/// One character of a text, with what the tags around it ask for.
struct StyledCharacter {
    char32_t character;
    /// A multiple of the label's font size.
    float scale = 1;
    /// Stands in for the label's colour.
    std::optional<Color> color;
};

using StyledText = std::vector<StyledCharacter>;

/// Decodes UTF-8; bytes that are none become U+FFFD.
StyledText PlainText(std::string_view text);

/// Also reads `<color=#rrggbb>`, `<size=48>` and `<size=80%>`, which nest and end at `</color>` and `</size>`. Anything
/// else in angle brackets is text. `fontSize` is the size that a plain number is measured against.
StyledText RichText(std::string_view text, float fontSize);

/// The text as a reader sees it.
std::string WithoutTags(std::string_view text);

}  // namespace ww
