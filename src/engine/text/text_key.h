#pragma once

#include <string>

namespace ww {

class Source;

/// Names one entry of a string table. Content writes it as "Table/entry".
struct TextKey {
    std::string table;
    std::string entry;

    bool Empty() const { return entry.empty(); }
    bool operator==(const TextKey&) const = default;
};

/// The entry must exist; an empty text gives the empty key.
void ReadValue(const Source& source, TextKey& key);

}  // namespace ww
