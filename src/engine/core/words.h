#pragma once

#include <charconv>
#include <optional>
#include <string_view>
#include <vector>

// Scanning of the engine's own notations. Nothing here copies: the results point into the given text.
namespace ww {

inline constexpr std::string_view kBlanks = " \t\r\n";

inline std::string_view Stripped(std::string_view text) {
    const size_t first = text.find_first_not_of(kBlanks);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(kBlanks) + 1 - first);
}

/// The stripped pieces between any of the separators; empty pieces are dropped.
inline std::vector<std::string_view> Words(std::string_view text, std::string_view separators = kBlanks) {
    std::vector<std::string_view> words;
    while (!text.empty()) {
        const size_t end = text.find_first_of(separators);
        if (const auto word = Stripped(text.substr(0, end)); !word.empty()) words.push_back(word);
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    }
    return words;
}

/// The number that is the whole of the text, if it is one.
template <class T>
std::optional<T> ExactNumber(std::string_view text) {
    T value{};
    const char* end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, value);
    return result.ec == std::errc() && result.ptr == end ? std::optional(value) : std::nullopt;
}

}  // namespace ww
