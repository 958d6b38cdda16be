#pragma once

#include <cstdint>
#include <string>

#include "engine/core/math.h"
#include "foundation/utils/device_util.h"
#include "foundation/utils/time_util.h"

namespace ww {

struct MathUtil {
    /// Where the first of a row of items stands when the row is centred on 0.
    static float GetDivideStartPos(float targetSize, float targetMargin, float totalCnt, bool isFirstMinus = true);
    /// Where item `curIdx` of that row stands.
    static float GetDividePos(float targetSize, float targetMargin, int totalCnt, int curIdx, bool isFirstMinus = true);
    /// Where a cell stands on a board centred on 0, whose cell (0, 0) is at the top left.
    static Vec2 GetBoardLocalPos(glm::ivec2 cellIndexPos, Vec2 targetSize, Vec2 targetMargin, glm::ivec2 boardSize);
    static Vec2 GetBoardLocalPos(glm::ivec2 cellIndexPos, float targetSize, float targetMargin, glm::ivec2 boardSize) {
        return GetBoardLocalPos(cellIndexPos, Vec2(targetSize), Vec2(targetMargin), boardSize);
    }
    /// The square of the distance.
    static float GetVector2Distance(Vec2 a, Vec2 b) { return SqrLength(a - b); }

    static int GetNormalizedWidth() { return CanvasUtil::GetNormalizedWidth(); }
    static int GetNormalizedHeight() { return CanvasUtil::GetNormalizedHeight(); }
    /// 1 for a window of 9:16 or broader, else 0.
    static float GetScaleMatch();
    static bool IsIphoneX();

    static int64_t UnixTimeNow() { return TimeUtil::UnixTimeNow(); }
    static std::string UnixTimeNowToString() { return std::to_string(UnixTimeNow()); }

    /// A magnitude from `min` to `max`, with either sign.
    static float GetRandomRangeEachSide(float min, float max);
    static double Truncate(double value, int digit);
    static double Ceiling(double value, int digit);
};

using GameMathUtil = MathUtil;

}  // namespace ww
