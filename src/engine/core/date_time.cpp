/*
 * Represents dates as a count of ticks since the start of year 1 and leaves the calendar
 * arithmetic to the date library. FromTicks refuses counts outside the years 1 to 9999, whereas
 * parsing and zone shifts clamp at the upper end. Clock supplies the present moment, the uptime
 * and the zone offset, which overrides kept for the run can replace.
 */
#include "engine/core/date_time.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <ctime>
#include <locale>
#include <sstream>

#include <date/date.h>
#include <date/iso_week.h>

#include "engine/core/error.h"
#include "engine/core/per_run.h"
#include "engine/core/words.h"

namespace ww {
namespace {

using TickCount = std::chrono::duration<int64_t, std::ratio<1, TimeSpan::kSecond>>;

constexpr date::sys_days kFirstDay = date::year(1) / 1 / 1;
// The last tick of 9999-12-31, one before the midnight that would open year 10000.
constexpr int64_t kMaxTicks = TickCount(date::sys_days(date::year(10000) / 1 / 1) - kFirstDay).count() - 1;

// While a member is empty, the system's own clock or zone is used.
struct ClockOverrides {
    std::function<DateTime()> source;
    std::optional<TimeSpan> zoneOffset;
};

date::sys_days DayOf(DateTime moment) {
    return kFirstDay + date::days(moment.Ticks() / TimeSpan::kDay);
}

DateTime Clamped(int64_t ticks) {
    return DateTime::FromTicks(std::clamp<int64_t>(ticks, 0, kMaxTicks));
}

DateTime Midnight(date::year_month_day day) {
    // Catches days that the month lacks, such as February 30, which pass the constructor's check
    // for 1 to 31.
    if (!day.ok()) Fail("no such date");
    return DateTime::FromTicks(TickCount(date::sys_days(day) - kFirstDay).count());
}

/// The moment and its zone's offset, when the whole text has this form.
std::optional<DateTime> ParseAs(std::string_view text, const std::string& format, bool zoned) {
    std::istringstream stream{std::string(text)};
    stream.imbue(std::locale::classic());
    date::sys_time<TickCount> moment;
    date::from_stream(stream, format.c_str(), moment);
    // Characters left over reject the format; otherwise a date-only pattern would accept
    // "2024-01-02 10:30" and lose the time.
    if (stream.fail() || stream.rdbuf()->in_avail() > 0 || moment < kFirstDay) return std::nullopt;
    const DateTime parsed = Clamped((moment - kFirstDay).count());
    // from_stream has already subtracted a zone given in the text, so "12:00 +02:00" arrives as
    // 10:00. Text without a zone is taken as local time.
    return zoned ? parsed : parsed.ToUniversal();
}

}  // namespace

TimeSpan TimeSpan::FromSeconds(double seconds) {
    constexpr double kMaxSeconds = 9e11;
    // Written as a negation so that NaN, which fails every comparison, is refused too. The limit
    // of 9e11 s is 9e18 ticks, just below what 64 bits hold.
    if (!(std::abs(seconds) < kMaxSeconds)) Fail("{} s is too long a time span", seconds);
    // Rounds to whole milliseconds: 1.0004 s becomes 1000 ms.
    return {std::llround(seconds * 1000) * kMillisecond};
}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second) {
    const auto within = [](int value, int min, int max) { return value >= min && value <= max; };
    // The plain numbers are checked first because date::month and date::day keep a single byte, in
    // which a month of 257 would turn into 1.
    if (!within(year, 1, 9999) || !within(month, 1, 12) || !within(day, 1, 31) || !within(hour, 0, 23) ||
        !within(minute, 0, 59) || !within(second, 0, 59))
        Fail("no such date: {}-{}-{} {}:{}:{}", year, month, day, hour, minute, second);
    *this = Midnight(date::year(year) / month / day).AddSeconds((hour * 60 + minute) * 60 + second);
}

DateTime DateTime::Max() {
    return FromTicks(kMaxTicks);
}

DateTime DateTime::FromTicks(int64_t ticks) {
    if (ticks < 0 || ticks > kMaxTicks) Fail("the date lies outside the years 1 to 9999");
    DateTime moment;
    moment._ticks = ticks;
    return moment;
}

// Tries each date form with each time and zone form until one fits the whole text. Slashed dates
// put the month first, so "03/04/2024" is March 4, and a date alone means local midnight.
std::optional<DateTime> DateTime::TryParse(std::string_view text) {
    text = Stripped(text);
    for (const std::string day : {"%4Y-%m-%d", "%m/%d/%4Y", "%4Y/%m/%d"})
        for (const char* time : {"T%H:%M:%S", " %H:%M:%S", "T%R", " %R", ""})
            for (const std::string_view zone : {"Z", " %Ez", ""})
                if (const auto moment = ParseAs(text, day + time + std::string(zone), !zone.empty())) return moment;
    return std::nullopt;
}

DateTime DateTime::Parse(std::string_view text) {
    if (const auto moment = TryParse(text)) return *moment;
    Fail("'{}' is not a date", text);
}

int DateTime::Year() const {
    return static_cast<int>(date::year_month_day(DayOf(*this)).year());
}

int DateTime::Month() const {
    return static_cast<int>(static_cast<unsigned>(date::year_month_day(DayOf(*this)).month()));
}

int DateTime::Day() const {
    return static_cast<int>(static_cast<unsigned>(date::year_month_day(DayOf(*this)).day()));
}

int DateTime::DayOfYear() const {
    return (*this - DateTime(Year(), 1, 1)).Days() + 1;
}

Weekday DateTime::DayOfWeek() const {
    // c_encoding counts from Sunday as 0, so the values of Weekday must do the same.
    return static_cast<Weekday>(date::weekday(DayOf(*this)).c_encoding());
}

// Days around New Year may belong to a week of the neighbouring year: 2021-01-01 is in week 53.
int DateTime::IsoWeek() const {
    return static_cast<int>(static_cast<unsigned>(iso_week::year_weeknum_weekday(DayOf(*this)).weeknum()));
}

DateTime DateTime::AddMonths(int months) const {
    // Counting months in one run makes the years carry: 2023-11 plus 3 gives 2023 * 12 + 10 + 3 =
    // 24289, which is year 2024 with remainder 1, so February. A year outside 1 to 9999 throws in
    // the constructor below.
    const int64_t index = int64_t{Year()} * 12 + Month() - 1 + months;
    const DateTime first(static_cast<int>(index / 12), static_cast<int>(index % 12) + 1, 1);
    const auto lastDay = (date::year(first.Year()) / first.Month() / date::last).day();
    // A day the new month lacks becomes its last one: January 31 plus one month is February 28 or
    // 29.
    return first.AddDays(std::min<unsigned>(Day(), static_cast<unsigned>(lastDay)) - 1) + TimeOfDay();
}

DateTime DateTime::ToLocal() const {
    return Clamped(_ticks + Clock::ZoneOffset(*this).ticks);
}

DateTime DateTime::ToUniversal() const {
    // The offset belongs to the UTC moment, which a first guess finds closely enough.
    const DateTime guess = Clamped(_ticks - Clock::ZoneOffset(*this).ticks);
    // Where a zone goes from +1 to +2 hours at 01:00 UTC, local 01:30 is first read with +2,
    // giving 23:30. The offset there is +1, so the result is 00:30.
    return Clamped(_ticks - Clock::ZoneOffset(guess).ticks);
}

std::string DateTime::ToIso() const {
    const int64_t rest = _ticks % TimeSpan::kMillisecond;
    // Ticks below the millisecond add four digits only when there are some: ".123Z", but
    // ".1234567Z".
    return Format("yyyy-MM-ddTHH:mm:ss.fff") + (rest == 0 ? "Z" : fmt::format("{:04}Z", rest));
}

std::string DateTime::Format(std::string_view pattern) const {
    // "yyyy" must stand before "yy", because the first match wins and the year would otherwise
    // come out as two digits twice.
    const std::pair<std::string_view, int> fields[] = {{"yyyy", Year()}, {"yy", Year() % 100},  {"MM", Month()},
                                                       {"dd", Day()},    {"HH", Hour()},        {"mm", Minute()},
                                                       {"ss", Second()}, {"fff", Millisecond()}};
    std::string text;
    while (!pattern.empty()) {
        const auto field = std::ranges::find_if(fields, [&](const auto& f) { return pattern.starts_with(f.first); });
        const bool literal = field == std::end(fields);
        // A character that begins no field is copied as it is; numbers are padded with zeros to
        // the length of their field.
        text += literal ? std::string(1, pattern[0]) : fmt::format("{:0{}}", field->second, field->first.size());
        pattern.remove_prefix(literal ? 1 : field->first.size());
    }
    return text;
}

DateTime DateTime::operator+(TimeSpan span) const {
    // The cap keeps a huge span from overflowing the sum, yet is large enough that FromTicks still
    // refuses the result. A negative span needs none, since `_ticks` is not below 0.
    return FromTicks(_ticks + std::min(span.ticks, kMaxTicks + 1));
}

DateTime Clock::UtcNow() {
    const auto& source = PerRun<ClockOverrides>().source;
    return source ? source() : SystemUtcNow();
}

DateTime Clock::SystemUtcNow() {
    const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
    return DateTime::UnixEpoch() + TimeSpan{std::chrono::duration_cast<TickCount>(sinceEpoch).count()};
}

TimeSpan Clock::Uptime() {
    // With a source set, uptime follows it as well, so both clocks move together.
    if (const auto& source = PerRun<ClockOverrides>().source) return {source().Ticks()};
    timespec now{};
#ifdef CLOCK_BOOTTIME
    // On Linux this clock also counts the time the machine was asleep, which CLOCK_MONOTONIC
    // leaves out.
    clock_gettime(CLOCK_BOOTTIME, &now);
#else
    clock_gettime(CLOCK_MONOTONIC, &now);
#endif
    return {now.tv_sec * TimeSpan::kSecond + now.tv_nsec / 100};
}

TimeSpan Clock::ZoneOffset(DateTime utc) {
    if (const auto offset = PerRun<ClockOverrides>().zoneOffset) return *offset;
    const std::time_t seconds = (utc - DateTime::UnixEpoch()).ticks / TimeSpan::kSecond;
    std::tm local{};
    // When the system cannot convert the moment, the offset is 0 and local time equals UTC.
    return {localtime_r(&seconds, &local) ? local.tm_gmtoff * TimeSpan::kSecond : 0};
}

// An empty function brings the system clock back.
void Clock::SetSource(std::function<DateTime()> utcNow) {
    PerRun<ClockOverrides>().source = std::move(utcNow);
}

// The offset then holds for every moment, with no change between summer and winter.
void Clock::SetZoneOffset(TimeSpan offset) {
    PerRun<ClockOverrides>().zoneOffset = offset;
}

}  // namespace ww
