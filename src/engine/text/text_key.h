#pragma once

#include <string>
#include <string_view>

namespace ww {

/// Names one entry of a string table. Content writes it as "Table/entry".
struct TextKey {
    std::string table;
    std::string entry;

    /// Throws unless the text has the form "Table/entry".
    static TextKey Parse(std::string_view text);

    bool Empty() const { return entry.empty(); }
    bool operator==(const TextKey&) const = default;
};

}  // namespace ww
