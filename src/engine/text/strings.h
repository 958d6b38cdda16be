#pragma once

#include <string>
#include <string_view>
#include <vector>

// Operations on UTF-8 text.
namespace ww {

inline bool Contains(std::string_view text, std::string_view part) {
    return text.find(part) != std::string_view::npos;
}

/// Keeps empty pieces, so there is always at least one.
std::vector<std::string> Split(std::string_view text, std::string_view separator);
std::string Join(const std::vector<std::string>& pieces, std::string_view separator);

/// Replaces every occurrence, from the left; what was put in is not searched again.
std::string Replace(std::string_view text, std::string_view from, std::string_view to);

/// Drops these characters from both ends.
std::string Trim(std::string_view text, std::string_view characters = " \t\r\n");

/// These change the letters A to Z only.
std::string ToLower(std::string_view text);
std::string ToUpper(std::string_view text);

/// Bytes that are not UTF-8 become U+FFFD.
std::u32string ToCodePoints(std::string_view text);
std::string ToUtf8(std::u32string_view codePoints);
int CodePointCount(std::string_view text);

/// Drops whole emoji: pictographs with their modifiers and joiners, flags and keycaps.
std::string RemoveEmoji(std::string_view text);

}  // namespace ww
