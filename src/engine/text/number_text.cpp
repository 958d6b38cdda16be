/*
 * Reads numbers from text and writes them back as text. The public parses are thin wrappers around
 * two templates: TryParse does the reading and gives an empty optional for what it refuses, and
 * Parse turns that into an error. For output, General limits the significant digits, and Fixed
 * passes its scaled value through General and TryParse before it rounds.
 */
#include "engine/text/number_text.h"

#include <cmath>

#include <fmt/format.h>

#include "engine/core/error.h"
#include "engine/core/words.h"

namespace ww {
namespace {

constexpr int kFloatDigits = 7;
// Hides binary noise: 0.1 + 0.2 reads "0.3" here, but "0.30000000000000004" with 17 digits.
constexpr int kDoubleDigits = 15;

template <class T>
std::optional<T> TryParse(std::string_view text) {
    text = Stripped(text);
    // Without the second test "+-5" would lose its plus and be read as -5.
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    const auto value = ExactNumber<T>(text);
    // Refuses infinities and NaN, so a parsed number is finite.
    return value && std::isfinite(*value) ? value : std::nullopt;
}

template <class T>
T Parse(std::string_view text) {
    if (const auto value = TryParse<T>(text)) return *value;
    Fail("'{}' is not {}", text, std::is_integral_v<T> ? "a whole number" : "a number");
}

std::string General(double value, int digits) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    // Negative zero also equals 0, so it loses its sign here.
    return value == 0 ? "0" : fmt::format("{:.{}G}", value, digits);
}

std::string Fixed(double value, int decimals, int digits) {
    if (!std::isfinite(value)) return General(value, digits);
    // Rounds the digits a reader would see: 2.675 is a half, although its binary value lies just below.
    const double scale = std::pow(10.0, decimals);
    // With two decimals, 1.005 * 100 is 100.49999999999999, which 15 digits show as "100.5"; that
    // rounds to 101 and gives "1.01".
    const double rounded = std::round(TryParse<double>(General(value * scale, digits)).value_or(value * scale));
    // Rounding -0.4 to no decimals gives -0.0, which would print as "-0".
    return fmt::format("{:.{}f}", rounded == 0 ? 0.0 : rounded / scale, decimals);
}

}  // namespace

std::optional<int> TryParseInt(std::string_view text) {
    return TryParse<int>(text);
}

std::optional<int64_t> TryParseLong(std::string_view text) {
    return TryParse<int64_t>(text);
}

std::optional<float> TryParseFloat(std::string_view text) {
    return TryParse<float>(text);
}

std::optional<double> TryParseDouble(std::string_view text) {
    return TryParse<double>(text);
}

int ParseInt(std::string_view text) {
    return Parse<int>(text);
}

int64_t ParseLong(std::string_view text) {
    return Parse<int64_t>(text);
}

float ParseFloat(std::string_view text) {
    return Parse<float>(text);
}

double ParseDouble(std::string_view text) {
    return Parse<double>(text);
}

std::string FloatText(float value) {
    return General(value, kFloatDigits);
}

std::string DoubleText(double value) {
    return General(value, kDoubleDigits);
}

std::string FixedText(float value, int decimals) {
    return Fixed(value, decimals, kFloatDigits);
}

std::string FixedText(double value, int decimals) {
    return Fixed(value, decimals, kDoubleDigits);
}

// Negates as unsigned, because the lowest int64_t has no positive counterpart.
std::string GroupedText(int64_t value) {
    return fmt::format("{}{}", value < 0 ? "-" : "",
                       fmt::group_digits(value < 0 ? -static_cast<uint64_t>(value) : static_cast<uint64_t>(value)));
}

}  // namespace ww
