#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// Numbers as text, the same in every locale. All parses allow blanks around the number and a leading sign, and refuse
// any other text, and a number that does not fit.
namespace ww {

std::optional<int> TryParseInt(std::string_view text);
std::optional<int64_t> TryParseLong(std::string_view text);
std::optional<float> TryParseFloat(std::string_view text);
std::optional<double> TryParseDouble(std::string_view text);

/// The strict parses throw.
int ParseInt(std::string_view text);
int64_t ParseLong(std::string_view text);
float ParseFloat(std::string_view text);
double ParseDouble(std::string_view text);

/// The lenient parses give 0.
inline int IntOrZero(std::string_view text) {
    return TryParseInt(text).value_or(0);
}
inline float FloatOrZero(std::string_view text) {
    return TryParseFloat(text).value_or(0);
}

/// At most 7 significant digits, so that 0.1f * 3 reads "0.3". Very large and small numbers read "1E+07", "1E-05".
std::string FloatText(float value);
/// The same with 15 digits.
std::string DoubleText(double value);

/// With exactly this many decimals; halves go away from zero, and what rounds to zero has no sign.
std::string FixedText(float value, int decimals = 0);
std::string FixedText(double value, int decimals = 0);

/// "1,234,567".
std::string GroupedText(int64_t value);

}  // namespace ww
