/*
 * Turns the text of an enumeration's declaration into a table of names and values, and answers
 * lookups both ways by linear search. The table holds views of the text it was built from, so that
 * text must outlive it.
 */
#include "engine/core/enum.h"

#include <algorithm>

#include "engine/core/error.h"
#include "engine/core/words.h"

namespace ww {

EnumTable::EnumTable(std::string_view type, std::string_view declaration) : _type(type) {
    int next = 0;
    for (const std::string_view item : Words(declaration, ",")) {
        const auto sides = Words(item, "=");
        if (sides.size() > 1) {
            const auto value = ExactNumber<int>(sides[1]);
            if (!value) Fail("{}: '{}' needs a decimal literal", type, item);
            next = *value;
        }
        // Counting goes on from the last value given: "Common, Rare = 5, Epic" yields 0, 5 and 6.
        _entries.push_back({sides[0], next++});
    }
}

std::string EnumTable::Name(int value) const {
    // When two names share a value, the one declared first is given.
    const auto entry = std::ranges::find(_entries, value, &Entry::value);
    return entry == _entries.end() ? std::to_string(value) : std::string(entry->name);
}

bool EnumTable::Defines(int value) const {
    return std::ranges::find(_entries, value, &Entry::value) != _entries.end();
}

std::optional<int> EnumTable::TryParse(std::string_view text) const {
    text = Stripped(text);
    const auto entry = std::ranges::find(_entries, text, &Entry::name);
    // A number passes even when no entry has that value; only `Defines` tells.
    return entry == _entries.end() ? ExactNumber<int>(text) : entry->value;
}

int EnumTable::Parse(std::string_view text) const {
    if (const auto value = TryParse(text)) return *value;
    Fail("'{}' is not a {}", text, _type);
}

}  // namespace ww
