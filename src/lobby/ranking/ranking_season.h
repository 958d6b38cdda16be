#pragma once

#include <string>

#include <fmt/format.h>

#include "foundation/utils/time_util.h"

namespace ww {

/// The ranking runs by the months of the server's calendar.
struct RankingSeason {
    static DateTime End(DateTime during) { return DateTime(during.Year(), during.Month(), 1).AddMonths(1); }

    /// "12D 5H".
    static std::string DaysText(TimeSpan left) { return fmt::format("{}D {}H", left.Days(), left.Hours()); }
    /// The same, but "hh:mm:ss" on the last day.
    static std::string CountdownText(TimeSpan left) {
        return left.Days() >= 1 ? DaysText(left) : TimeUtil::SpanText({left.ticks - left.ticks % TimeSpan::kSecond});
    }
};

}  // namespace ww
