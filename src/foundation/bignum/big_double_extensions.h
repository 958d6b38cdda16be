#pragma once

#include <string>
#include <string_view>

#include "foundation/bignum/big_double_settings.h"

namespace ww {

/// Counts as short texts with a unit suffix. Decimals are cut, never rounded; a number beyond the last unit throws.
struct BigDoubleExtensions {
    /// At most one decimal: 123456 reads "123.4K".
    static std::string IntToShortString(int number);
    static std::string IntToShortStringNonePoint(int number);
    /// Rounds to a whole number first, and keeps up to one group of decimals.
    static std::string DoubleToShortString(double number);
    /// "1,234,567".
    static std::string DoubleToFullString(double number);

    /// The active unit table. The first short text fills it with the settings' default.
    static BigDoubleSettings::Entry& CurDoublePair();
};

/// A number, rounded to a whole one, in scientific form: "1.2345e+4", "1.e+3".
struct TruncateExp {
    std::string ToString() const;

    double Number = 0;
};

/// A decimal text that is cut after some decimals.
struct TruncateDouble {
    /// `format` is the count of decimals to keep; 1 when it is no number.
    std::string ToString(std::string_view format) const;

    const std::string NumberStr;
};

}  // namespace ww
