/*
 * Checks number parsing and printing against tables of edge cases, with strict parsers that throw
 * and a lenient one that yields zero.
 */
#include <gtest/gtest.h>

#include "engine/core/error.h"
#include "engine/text/number_text.h"

namespace ww {
namespace {

TEST(NumberText, ParsesAllowBlanksAndNothingElse) {
    EXPECT_EQ(ParseInt(" +12 "), 12);
    EXPECT_EQ(ParseFloat(" -1.5e2\t"), -150);
    // 1e99 is well formed but too large for a float, so it is refused like the malformed ones.
    for (const char* bad : {"", "1x", "1,5", "+-1", "nan", "inf", "1e99"}) {
        EXPECT_THROW(ParseFloat(bad), Error) << bad;
        EXPECT_EQ(FloatOrZero(bad), 0) << bad;
    }
    // One more than the largest 32-bit int.
    for (const char* bad : {"1.0", "2147483648"}) EXPECT_THROW(ParseInt(bad), Error) << bad;
}

TEST(NumberText, PrintsWhatAReaderExpects) {
    // Halves round away from zero, and a result of zero loses its minus. The nearest binary value
    // to 2.675 lies just below it, so rounding that exactly would give 2.67.
    const std::pair<std::string, const char*> cases[] = {
        {FloatText(0.1f * 3), "0.3"}, {FloatText(1500), "1500"},     {FloatText(1e7f), "1E+07"},
        {FloatText(-0.f), "0"},       {FixedText(2.5f), "3"},        {FixedText(-2.5f), "-3"},
        {FixedText(-0.4f), "0"},      {FixedText(2.675, 2), "2.68"}, {GroupedText(-1234567), "-1,234,567"},
    };
    for (const auto& [text, expected] : cases) EXPECT_EQ(text, expected);
}

}  // namespace
}  // namespace ww
