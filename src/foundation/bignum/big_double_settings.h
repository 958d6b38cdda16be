#pragma once

#include <optional>
#include <string>
#include <vector>

#include "foundation/utils/generic_dictionary.h"

namespace ww {

/// One way of writing large numbers.
struct BigDoubleInfo {
    /// The suffix of each group of digits, from the lowest.
    std::vector<std::string> doubleUnits;
    /// Digits to a group.
    int digitInterval = 3;
    /// True writes "1.2K"; false writes two groups, each with its unit.
    bool isPoint = true;
};

/// The asset that holds the unit tables.
struct BigDoubleSettings {
    struct Entry {
        std::string key;
        std::optional<BigDoubleInfo> info;
    };

    /// Throws when the asset is missing or malformed.
    static BigDoubleSettings Load();

    /// Empty when no table has the default key.
    Entry GetDefaultKvpOrInfoNull() const;
    /// Makes that table the active one; an unknown key changes nothing.
    void ChangeDoubleUnits(const std::string& newKey) const;

    std::string defaultKey;
    GenericDictionary<std::string, BigDoubleInfo> doubleUnitDictionary;
};

}  // namespace ww
