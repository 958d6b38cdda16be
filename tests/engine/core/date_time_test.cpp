/*
 * Checks the parsing of dates, calendar arithmetic and time spans against known results, including
 * both ends of the supported range. Parsing depends on the clock's zone offset, so that test fixes
 * it first.
 */
#include <gtest/gtest.h>

#include "engine/core/date_time.h"
#include "engine/core/error.h"
#include "engine/core/per_run.h"

namespace ww {
namespace {

TEST(DateTime, ParsesZonesExactlyAndOtherTextsAsLocal) {
    // Texts without a zone are read as nine hours ahead of UTC: 18:05 becomes 09:05Z, and a bare
    // date becomes 15:00Z on the day before. The first moment of year 1 cannot move back nine
    // hours and stays at the minimum.
    Clock::SetZoneOffset(TimeSpan::FromHours(9));
    const std::pair<const char*, const char*> cases[] = {
        {"2030-01-31T18:05:07Z", "2030-01-31T18:05:07.000Z"},
        {" 2030-01-31T18:05:07.25+01:30 ", "2030-01-31T16:35:07.250Z"},
        {"2030-01-31 18:05", "2030-01-31T09:05:00.000Z"},
        {"01/31/2030 18:05:07", "2030-01-31T09:05:07.000Z"},
        {"2030-01-31", "2030-01-30T15:00:00.000Z"},
        {"0001-01-01T00:00:00", "0001-01-01T00:00:00.000Z"},
        {"9999-12-31T23:59:59.9999999Z", "9999-12-31T23:59:59.9999999Z"},
    };
    for (const auto& [text, iso] : cases) EXPECT_EQ(DateTime::Parse(text).ToIso(), iso);
    for (const char* bad : {"", "soon", "2030-02-30", "2030-01-31T25:00:00Z", "2030-01-31T18:05:07Zx", "0000-01-01"})
        EXPECT_FALSE(DateTime::TryParse(bad)) << bad;
    EndRun();
}

TEST(DateTime, KnowsTheCalendar) {
    const DateTime leap(2028, 1, 31, 6);
    // A day that the target month lacks becomes its last day: 31 January goes to 29 February in a
    // leap year, and two months back to 30 November.
    EXPECT_EQ(leap.AddMonths(1), DateTime(2028, 2, 29, 6));
    EXPECT_EQ(leap.AddMonths(-2), DateTime(2027, 11, 30, 6));
    EXPECT_EQ(DateTime(2028, 12, 31).DayOfYear(), 366);
    EXPECT_EQ(DateTime(2027, 1, 3).DayOfWeek(), Weekday::Sunday);
    // ISO weeks start on Monday, and week 1 holds the year's first Thursday, here 7 January. This
    // Sunday therefore still belongs to week 53 of 2026.
    EXPECT_EQ(DateTime(2027, 1, 3).IsoWeek(), 53);
    EXPECT_THROW(DateTime(2027, 2, 29), Error);
    EXPECT_THROW(DateTime::Max().AddSeconds(1), Error);
    EXPECT_THROW(DateTime::Min().AddSeconds(-1), Error);
}

TEST(DateTime, SpansReachBackToYearOneAndCutTowardZero) {
    EXPECT_EQ((DateTime::UnixEpoch() - DateTime::Min()).TotalSeconds(), 62135596800.0);
    // 26.5 hours back is -1 day, -2 hours and -30 minutes; rounding down would give -2 days
    // instead.
    const TimeSpan span = TimeSpan::FromHours(-26.5);
    EXPECT_EQ(std::tuple(span.Days(), span.Hours(), span.Minutes()), std::tuple(-1, -2, -30));
}

}  // namespace
}  // namespace ww
