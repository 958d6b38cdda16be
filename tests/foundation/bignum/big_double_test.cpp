/*
 * Compares the short, full, scientific and truncated texts made from numbers with fixed
 * expectations. The first two tests use the default units, and the third switches to groups of ten
 * thousand. That setting outlives the call that changes it, so the fixture ends the run after each
 * test.
 */
#include <gtest/gtest.h>

#include "engine/core/per_run.h"
#include "foundation/bignum/big_double_extensions.h"

namespace ww {
namespace {

using Big = BigDoubleExtensions;

struct BigNumber : testing::Test {
    ~BigNumber() override { EndRun(); }
};

TEST_F(BigNumber, ShortTextsCutAndNeverRound) {
    // A whole number of units shows no decimal, but a cut one does, even when it is zero: 1020000
    // gives 1.0M.
    const std::pair<int, const char*> cases[] = {
        {0, "0"},           {7, "7"},          {999, "999"},      {1000, "1K"},         {1234, "1.2K"},  {10000, "10K"},
        {123456, "123.4K"}, {1999999, "1.9M"}, {1020000, "1.0M"}, {2147483647, "2.1B"}, {-1234, "-1.2K"}};
    for (const auto& [number, text] : cases) EXPECT_EQ(Big::IntToShortString(number), text);
    EXPECT_EQ(Big::IntToShortStringNonePoint(1999999), "1M");
}

TEST_F(BigNumber, DoublesTakeTheirGroupFromTheRoundedNumber) {
    // 999.6 rounds to 1000 first and so becomes 1K. Up to three decimals are then cut, not
    // rounded, and trailing zeros dropped.
    const std::pair<double, const char*> cases[] = {{999.6, "1K"},      {9.6, "10"},        {0.2, "0"},
                                                    {12345, "12.345K"}, {1020000, "1.02M"}, {1234567, "1.234M"}};
    for (const auto& [number, text] : cases) EXPECT_EQ(Big::DoubleToShortString(number), text);
    EXPECT_THROW(Big::DoubleToShortString(1e30), Error);
    EXPECT_THROW(Big::DoubleToShortString(NAN), Error);
    EXPECT_EQ(Big::DoubleToFullString(-123456.6), "-123,457");
}

TEST_F(BigNumber, TheSplitStyleShowsTwoGroups) {
    const auto settings = BigDoubleSettings::Load();
    settings.ChangeDoubleUnits("myriads");
    // An unknown name leaves the earlier choice in force.
    settings.ChangeDoubleUnits("unknown");
    // The second group is cut to thousands: 3456 shows as 3000, and a rest of 5 disappears.
    const std::pair<int, const char*> cases[] = {
        {9999, "9999"}, {123456, "12만 3000"}, {123456789, "1억 2000만"}, {100000, "10만"}, {100050000, "1억"}};
    for (const auto& [number, text] : cases) EXPECT_EQ(Big::IntToShortString(number), text);
    EXPECT_EQ(Big::DoubleToShortString(10045), "1만 45");
}

TEST_F(BigNumber, ScientificAndTruncatedTexts) {
    EXPECT_EQ(TruncateExp{12345}.ToString(), "1.2345e+4");
    EXPECT_EQ(TruncateExp{1000}.ToString(), "1.e+3");
    EXPECT_EQ(TruncateDouble{"12.345"}.ToString("2"), "12.34");
    // A format that is not a number gives one decimal, and the second point is ignored.
    EXPECT_EQ(TruncateDouble{"12.345.6"}.ToString("x"), "12.3");
    EXPECT_EQ(TruncateDouble{"12"}.ToString("2"), "12");
}

}  // namespace
}  // namespace ww
