#pragma once

#include <compare>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/enum.h"

namespace ww {

WW_ENUM(Weekday, Sunday, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday);

/// A signed length of time, in ticks of 100 ns.
struct TimeSpan {
    static constexpr int64_t kMillisecond = 10'000;
    static constexpr int64_t kSecond = 1000 * kMillisecond;
    static constexpr int64_t kMinute = 60 * kSecond;
    static constexpr int64_t kHour = 60 * kMinute;
    static constexpr int64_t kDay = 24 * kHour;

    int64_t ticks = 0;

    /// These round to the millisecond, and throw for what no span can hold.
    static TimeSpan FromSeconds(double seconds);
    static TimeSpan FromMinutes(double minutes) { return FromSeconds(minutes * 60); }
    static TimeSpan FromHours(double hours) { return FromSeconds(hours * 3600); }
    static TimeSpan FromDays(double days) { return FromSeconds(days * 86400); }

    /// The components, cut toward zero: 26.5 hours are 1 day, 2 hours and 30 minutes.
    int Days() const { return static_cast<int>(ticks / kDay); }
    int Hours() const { return static_cast<int>(ticks / kHour % 24); }
    int Minutes() const { return static_cast<int>(ticks / kMinute % 60); }
    int Seconds() const { return static_cast<int>(ticks / kSecond % 60); }
    int Milliseconds() const { return static_cast<int>(ticks / kMillisecond % 1000); }

    double TotalDays() const { return static_cast<double>(ticks) / kDay; }
    double TotalHours() const { return static_cast<double>(ticks) / kHour; }
    double TotalMinutes() const { return static_cast<double>(ticks) / kMinute; }
    double TotalSeconds() const { return static_cast<double>(ticks) / kSecond; }
    double TotalMilliseconds() const { return static_cast<double>(ticks) / kMillisecond; }

    TimeSpan operator+(TimeSpan other) const { return {ticks + other.ticks}; }
    TimeSpan operator-(TimeSpan other) const { return {ticks - other.ticks}; }
    TimeSpan operator-() const { return {-ticks}; }
    auto operator<=>(const TimeSpan&) const = default;
};

/// A moment from year 1 to 9999, in ticks of 100 ns. It is in UTC unless it came from `ToLocal`. The default is the
/// first moment; whatever would leave the range throws.
class DateTime {
public:
    constexpr DateTime() = default;
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);

    static DateTime Min() { return {}; }
    static DateTime Max();
    static DateTime UnixEpoch() { return {1970, 1, 1}; }
    static DateTime FromTicks(int64_t ticks);

    /// Reads "2030-01-31" or "01/31/2030", then optionally a time ("T18:05:00.25", " 18:05") and a zone ("Z",
    /// "+09:00"). The result is in UTC; a text without a zone is in the device's.
    static std::optional<DateTime> TryParse(std::string_view text);
    static DateTime Parse(std::string_view text);

    int64_t Ticks() const { return _ticks; }
    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const { return TimeOfDay().Hours(); }
    int Minute() const { return TimeOfDay().Minutes(); }
    int Second() const { return TimeOfDay().Seconds(); }
    int Millisecond() const { return TimeOfDay().Milliseconds(); }
    /// From 1.
    int DayOfYear() const;
    Weekday DayOfWeek() const;
    int IsoWeek() const;

    /// Midnight of the same day.
    DateTime Date() const { return *this - TimeOfDay(); }
    TimeSpan TimeOfDay() const { return {_ticks % TimeSpan::kDay}; }

    DateTime AddSeconds(double seconds) const { return *this + TimeSpan::FromSeconds(seconds); }
    DateTime AddMinutes(double minutes) const { return *this + TimeSpan::FromMinutes(minutes); }
    DateTime AddHours(double hours) const { return *this + TimeSpan::FromHours(hours); }
    DateTime AddDays(double days) const { return *this + TimeSpan::FromDays(days); }
    /// A day that the new month lacks becomes its last.
    DateTime AddMonths(int months) const;

    /// To and from the device's zone; both stop at the ends of the range.
    DateTime ToLocal() const;
    DateTime ToUniversal() const;

    /// "2030-01-31T18:05:00.250Z"; seven decimals when three would lose something.
    std::string ToIso() const;
    /// Fills in yyyy, yy, MM, dd, HH, mm, ss and fff, and keeps all other characters.
    std::string Format(std::string_view pattern) const;

    DateTime operator+(TimeSpan span) const;
    DateTime operator-(TimeSpan span) const { return *this + -span; }
    TimeSpan operator-(DateTime other) const { return {_ticks - other._ticks}; }
    auto operator<=>(const DateTime&) const = default;

private:
    int64_t _ticks = 0;
};

/// The device's clock and zone. A replacement lasts until the run ends.
struct Clock {
    static DateTime UtcNow();
    /// Never replaced, and safe on any thread.
    static DateTime SystemUtcNow();
    static DateTime LocalNow() { return UtcNow().ToLocal(); }
    /// For stopwatches: counts from an arbitrary start, also while the device sleeps, and ignores changes of the date.
    static TimeSpan Uptime();
    /// How far the device's zone is ahead of UTC at that moment.
    static TimeSpan ZoneOffset(DateTime utc);

    /// Replaces the time, for both `UtcNow` and `Uptime`.
    static void SetSource(std::function<DateTime()> utcNow);
    static void SetZoneOffset(TimeSpan offset);
};

}  // namespace ww
