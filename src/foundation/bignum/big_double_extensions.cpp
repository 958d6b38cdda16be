/*
 * Formats numbers by cutting up their decimal digits as text, so no further rounding happens after
 * Digits has made the number whole. The short forms look up the active unit table and fall back to
 * plain text without one; the full and scientific forms need no table. TruncateDouble works on a
 * text it is given.
 */
#include "foundation/bignum/big_double_extensions.h"

#include <cmath>
#include <limits>

#include "engine/core/per_run.h"
#include "engine/text/number_text.h"
#include "engine/text/strings.h"

namespace ww {
namespace {

constexpr int kAllDecimals = std::numeric_limits<int>::max();
/// The split style writes its remainder as a part of ten thousand, whatever the interval.
constexpr size_t kRemainderDigits = 4;

/// A number rounded to a whole one.
struct Digits {
    explicit Digits(double number) {
        if (!std::isfinite(number)) Fail("{} has no digits", number);
        text = FixedText(std::abs(number));
        // A small negative number that rounds to zero shows no minus.
        if (number < 0 && text != "0") sign = "-";
    }

    int Exponent() const { return static_cast<int>(text.size()) - 1; }

    /// What follows the first `count` digits, without trailing zeros.
    std::string After(size_t count) const {
        const std::string rest = text.substr(count);
        // When only zeros are left, the search gives npos, and npos + 1 wraps to 0: an empty text.
        return rest.substr(0, rest.find_last_not_of('0') + 1);
    }

    std::string sign, text;
};

const std::optional<BigDoubleInfo>& ActiveTable() {
    auto& active = BigDoubleExtensions::CurDoublePair();
    // A table set beforehand is kept. A failed load leaves this empty, so the next call tries and
    // reports again.
    if (!active.info) active = BigDoubleSettings::Load().GetDefaultKvpOrInfoNull();
    if (!active.info)
        Errors::Report("BigDoubleSettings", "BigDoubleInfo is null! check your setting file, key: " + active.key);
    return active.info;
}

std::string ShortText(const Digits& digits, const BigDoubleInfo& table, int maxDecimals) {
    // For 123456 and an interval of 3, the exponent 5 gives group 1 and three whole digits: "123",
    // with "456" left for the decimals.
    const int group = digits.Exponent() / table.digitInterval;
    if (group >= std::ssize(table.doubleUnits)) Fail("there is no unit for {}", digits.text);
    const int wholeCount = digits.Exponent() % table.digitInterval + 1;
    const std::string whole = digits.sign + digits.text.substr(0, wholeCount);
    const std::string& unit = table.doubleUnits[group];
    std::string decimals = digits.After(wholeCount).substr(0, std::min(maxDecimals, table.digitInterval));
    // Numbers of the first group always leave here, as all their digits are whole; `group - 1`
    // below therefore never goes negative.
    if (decimals.empty()) return whole + unit;
    if (table.isPoint) return fmt::format("{}.{}{}", whole, decimals, unit);

    // With an interval of 4, 120500 leaves "05", which is padded to "0500" and shown as 500 of the
    // next smaller unit.
    decimals.resize(std::max(decimals.size(), kRemainderDigits), '0');
    decimals.erase(0, decimals.find_first_not_of('0'));
    return decimals.empty() ? whole + unit
                            : fmt::format("{}{} {}{}", whole, unit, decimals, table.doubleUnits[group - 1]);
}

std::string ShortInt(int number, int maxDecimals) {
    const auto& table = ActiveTable();
    // Zero is written without a unit, as is any number when there is no table.
    return table && number != 0 ? ShortText(Digits(number), *table, maxDecimals) : std::to_string(number);
}

}  // namespace

std::string BigDoubleExtensions::IntToShortString(int number) {
    return ShortInt(number, 1);
}

std::string BigDoubleExtensions::IntToShortStringNonePoint(int number) {
    return ShortInt(number, 0);
}

std::string BigDoubleExtensions::DoubleToShortString(double number) {
    const auto& table = ActiveTable();
    return table ? ShortText(Digits(number), *table, kAllDecimals) : DoubleText(number);
}

std::string BigDoubleExtensions::DoubleToFullString(double number) {
    Digits digits(number);
    // Works from the right, so the places still to come do not shift: 1234567 gets commas at 4,
    // then 1. The signed size lets short texts end the loop at once.
    for (auto at = std::ssize(digits.text) - 3; at > 0; at -= 3) digits.text.insert(at, 1, ',');
    return digits.sign + digits.text;
}

BigDoubleSettings::Entry& BigDoubleExtensions::CurDoublePair() {
    return PerRun<BigDoubleSettings::Entry>();
}

std::string TruncateExp::ToString() const {
    const Digits digits(Number);
    return fmt::format("{}{}.{}e+{}", digits.sign, digits.text.front(), digits.After(1), digits.Exponent());
}

std::string TruncateDouble::ToString(std::string_view format) const {
    const auto pieces = Split(NumberStr, ".");
    if (pieces.size() == 1) return NumberStr;
    // "3.14159" with format "2" gives "3.14"; a negative count is taken as 0.
    return fmt::format("{}.{}", pieces[0], pieces[1].substr(0, std::max(TryParseInt(format).value_or(1), 0)));
}

}  // namespace ww
