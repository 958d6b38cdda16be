/*
 * Checks the device, math, text, colour and date helpers with worked values. The device tests
 * overwrite the screen size of the shared Device before each calculation.
 */
#include <gtest/gtest.h>

#include "engine/core/per_run.h"
#include "engine/device/device.h"
#include "foundation/utils/math_util.h"
#include "foundation/utils/value_extensions.h"

namespace ww {
namespace {

TEST(DeviceUtil, TallScreensFitTheirShortSide) {
    const std::pair<Vec2, float> cases[] = {
        {{1080, 2400}, 0}, {{1536, 2048}, 1}, {{1100, 2000}, 1}, {{2400, 1080}, 1}, {{2048, 1536}, 0}};
    for (const auto& [size, match] : cases) {
        Device::Get().screenSize = Device::Get().displaySize = size;
        EXPECT_EQ(DeviceUtil::GetScaleMatch(), match) << size.x << "x" << size.y;
    }

    Device::Get().screenSize = Device::Get().displaySize = {1080, 3840};
    EXPECT_FLOAT_EQ(DeviceUtil::GetCanvasScale({1080, 1920}, 1), 2);
    // The width ratio is 1 and the height ratio 2. A match of 1 takes the height alone, and one
    // half gives their geometric mean, the root of 2.
    EXPECT_FLOAT_EQ(DeviceUtil::GetCanvasScale({1080, 1920}, 0.5f), std::sqrt(2.f));
    EXPECT_FLOAT_EQ(DeviceUtil::GetOrthographicSize({1080, 1920}), 19.2f);
    EndRun();
}

TEST(MathUtil, CentresRowsAndBoards) {
    // Three items of 100 with gaps of 20 have centres 120 apart: -120, 0 and 120. The last
    // argument of GetDividePos reverses the order.
    EXPECT_EQ(MathUtil::GetDivideStartPos(100, 20, 3), -120);
    EXPECT_EQ(MathUtil::GetDividePos(100, 20, 3, 2), 120);
    EXPECT_EQ(MathUtil::GetDividePos(100, 20, 3, 2, false), -120);
    EXPECT_EQ(MathUtil::GetBoardLocalPos({0, 0}, 100.f, 0.f, {3, 3}), Vec2(-100, 100));
    // Cuts toward zero; rounding down would give -1.24.
    EXPECT_DOUBLE_EQ(MathUtil::Truncate(-1.239, 2), -1.23);
    EXPECT_DOUBLE_EQ(MathUtil::Ceiling(1.231, 2), 1.24);
}

TEST(MathUtil, ANegativeBoundIsReportedAndUsedAsAMagnitude) {
    // The bound -1 counts as 1, so the result lies between 1 and 2 on either side of zero, which
    // is 1.5 give or take 0.5.
    EXPECT_NEAR(std::abs(MathUtil::GetRandomRangeEachSide(-1, 2)), 1.5, 0.5);
    EXPECT_EQ(Errors::Take().size(), 1u);
}

TEST(ValueExtensions, TextsAndColours) {
    EXPECT_EQ(StringExtensions::ReplaceAt("abcdef", 4, 10, "XY"), "abcdXY");
    // Positions count characters and not bytes, as each of these letters takes three bytes in
    // UTF-8.
    EXPECT_EQ(StringExtensions::ReplaceAt("가나다", 1, 1, ""), "가다");
    EXPECT_THROW(StringExtensions::ReplaceAt("ab", 3, 0, ""), Error);
    EXPECT_EQ(StringExtensions::GetForefrontToUpper("item_gold"), "Item_gold");
    EXPECT_THROW(StringExtensions::GetForefrontToLower(""), Error);
    // The red of 2 is limited to FF, and 0.2 of 255 is 51, or 33 in hexadecimal.
    EXPECT_EQ(StringExtensions::SetMarkUpColor("x", {2, 0, 0.2f, 1}), "<color=#FF0033FF>x</color>");
    EXPECT_EQ(ColorExtensions::ToColor("no colour"), kClear);
}

TEST(ValueExtensions, WeeksAndSeconds) {
    // The results fit whole weeks from 19 January, cut toward zero: six days either way give 0,
    // seven give 1 or -1.
    for (const auto& [day, weeks] : {std::pair{25, 0}, {26, 1}, {13, 0}, {12, -1}})
        EXPECT_EQ(DateTimeExtensions::ReturnWeekCount({2020, 1, day}), weeks) << day;
    EXPECT_TRUE(DateTimeExtensions::AlreadyPastWeek({2020, 1, 26}, {2020, 1, 25}));
    EXPECT_EQ(TimeExtensions::RoundSeconds(TimeSpan::FromSeconds(1.5)), TimeSpan::FromSeconds(2.5));
    EXPECT_EQ(TimeExtensions::RoundSeconds(TimeSpan::FromSeconds(1.499)), TimeSpan::FromSeconds(1.499));
}

}  // namespace
}  // namespace ww
