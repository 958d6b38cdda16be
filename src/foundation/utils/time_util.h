#pragma once

#include <cstdint>

#include "engine/core/date_time.h"

namespace ww {

struct TimeUtil {
    /// Whole seconds since 1970, by the device's clock.
    static int64_t UnixTimeNow() { return (Clock::UtcNow() - DateTime::UnixEpoch()).ticks / TimeSpan::kSecond; }
    static int GetIso8601WeekOfYear(DateTime time) { return time.IsoWeek(); }
    /// "hh:mm:ss", with a sign, "d." before it and ".fffffff" after it as far as needed.
    static std::string SpanText(TimeSpan span);
};

struct TimeExtensions {
    /// Rounds what `Seconds()` reads; the fraction itself stays.
    static TimeSpan RoundSeconds(TimeSpan span) {
        return span.Milliseconds() >= 500 ? span + TimeSpan{TimeSpan::kSecond} : span;
    }
};

struct DateTimeExtensions {
    /// Whole weeks since Sunday, 19 January 2020, cut toward zero.
    static int ReturnWeekCount(DateTime target) { return (target - DateTime(2020, 1, 19)).Days() / 7; }
    /// Whether `target` lies in a later week than `target2`.
    static bool AlreadyPastWeek(DateTime target, DateTime target2) {
        return ReturnWeekCount(target2) < ReturnWeekCount(target);
    }
};

using GameTimeExtensions = TimeExtensions;

}  // namespace ww
