/*
 * Places items in centred rows and boards, and adds device checks and number helpers. Boards apply
 * the row formula once to each axis.
 */
#include "foundation/utils/math_util.h"

#include "engine/core/error.h"
#include "engine/core/random.h"
#include "engine/device/device.h"

namespace ww {

float MathUtil::GetDivideStartPos(float targetSize, float targetMargin, float totalCnt, bool isFirstMinus) {
    // The lower limit of 0 makes an empty row start at 0, as a row of one does.
    return (targetSize + targetMargin) / 2 * (isFirstMinus ? -1 : 1) * std::max(totalCnt - 1, 0.f);
}

float MathUtil::GetDividePos(float targetSize, float targetMargin, int totalCnt, int curIdx, bool isFirstMinus) {
    // With size 100, margin 20 and 3 items, the offsets from the middle are -1, 0 and 1 steps of
    // 120, giving -120, 0 and 120.
    return (targetSize + targetMargin) * (isFirstMinus ? 1 : -1) * (curIdx - (totalCnt - 1) / 2.f);
}

Vec2 MathUtil::GetBoardLocalPos(glm::ivec2 cellIndexPos, Vec2 targetSize, Vec2 targetMargin, glm::ivec2 boardSize) {
    return {GetDividePos(targetSize.x, targetMargin.x, std::max(boardSize.x, 1), cellIndexPos.x, true),
            GetDividePos(targetSize.y, targetMargin.y, std::max(boardSize.y, 1), cellIndexPos.y, false)};
}

float MathUtil::GetScaleMatch() {
    return Device::Get().Aspect() >= 9.f / 16 ? 1 : 0;
}

bool MathUtil::IsIphoneX() {
    return Device::Get().screenSize == Vec2{1125, 2436};
}

float MathUtil::GetRandomRangeEachSide(float min, float max) {
    if (min < 0 || max < 0)
        Errors::Report(
            "MathUtil",
            fmt::format("Min or max is not positive number, It's will be change to positive number.. min: {}, max: {}",
                        min, max));
    // Negative bounds are reported but still used, without their sign: -2 and 5 draw from 2 to 5.
    const float magnitude = Random::Range(std::abs(min), std::abs(max));
    return Random::Range(0, 2) == 1 ? -magnitude : magnitude;
}

double MathUtil::Truncate(double value, int digit) {
    const double scale = std::pow(10.0, digit);
    return std::trunc(value * scale) / scale;
}

double MathUtil::Ceiling(double value, int digit) {
    // Rounds upwards, not away from zero: with two digits, 1.231 gives 1.24 and -1.239 gives
    // -1.23.
    const double scale = std::pow(10.0, digit);
    return std::ceil(value * scale) / scale;
}

}  // namespace ww
