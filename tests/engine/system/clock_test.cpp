/*
 * Checks the conversion of Unix milliseconds to calendar fields, the clocks behind wall_clock(),
 * and the parsing of clock text. ScopedClock installs a clock for one scope and puts the former
 * one back at its end, which lets tests fix both the time and the zone. Expected stamps are mostly
 * built with unix_ms_from_utc, so a mistake there would show up in several tests.
 */
#include "engine/system/clock.h"

#include <gtest/gtest.h>

#include <memory>

namespace engine {
namespace {

TEST(CivilTime, BreaksDownAcrossZonesAndBeforeTheEpoch) {
    struct Case {
        std::int64_t unix_ms;
        int offset_s;
        // Field order is year, month, day, hour, minute, second, millisecond, weekday from Sunday
        // = 0, day of the year from 0, and offset in seconds. For 1 March 2024 the day of the year
        // is 31 + 29 = 60.
        CivilTime expected;
    };
    const Case cases[] = {
        {0, 0, {1970, 1, 1, 0, 0, 0, 0, 4, 0, 0}},
        // 2024-02-29 23:59:59.999 UTC is already 1 March in UTC+8.
        {unix_ms_from_utc(2024, 2, 29, 23, 59, 59, 999), 8 * 3600, {2024, 3, 1, 7, 59, 59, 999, 5, 60, 28800}},
        // 1969-12-31 23:59:59.500 UTC: negative stamps round down, not towards zero.
        {-500, 0, {1969, 12, 31, 23, 59, 59, 500, 3, 364, 0}},
        // UTC-5:30 (a half-hour zone) pulls the date back.
        {unix_ms_from_utc(2023, 1, 1, 3, 0, 0), -(5 * 3600 + 1800), {2022, 12, 31, 21, 30, 0, 0, 6, 364, -19800}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(civil_time(c.unix_ms, c.offset_s), c.expected) << c.unix_ms << " @" << c.offset_s;
    }
}

TEST(Clock, InstalledClockIsUsedAndRestored) {
    const std::int64_t before = wall_clock().unix_ms();
    {
        auto fixed = std::make_shared<FixedClock>(unix_ms_from_utc(2030, 6, 15, 12, 0, 0, 321), 3600);
        ScopedClock scope(fixed);
        EXPECT_EQ(wall_clock().unix_ms(), unix_ms_from_utc(2030, 6, 15, 12, 0, 0, 321));
        EXPECT_EQ(wall_clock().millisecond(), 321);
        EXPECT_EQ(wall_clock().local_time().hour, 13);
        EXPECT_EQ(wall_clock().utc_offset_s(), 3600);
        // The test keeps its own pointer to the installed clock, so it can move the time:
        // 12:00:00.321 plus 1700 ms is 12:00:02.021.
        fixed->advance(1700);
        EXPECT_EQ(wall_clock().millisecond(), 21);
        EXPECT_EQ(wall_clock().local_time().second, 2);
    }
    // Back on the system clock, which keeps running.
    EXPECT_GE(wall_clock().unix_ms(), before);
    // One minute leaves ample room for a slow run.
    EXPECT_LT(wall_clock().unix_ms() - before, 60'000);
}

TEST(Clock, UnixSecondsRoundDownBeforeTheEpoch) {
    // -1 ms is second -1 plus 999 ms, since -1000 + 999 = -1.
    EXPECT_EQ(FixedClock(-1).unix_seconds(), -1);
    EXPECT_EQ(FixedClock(-1).millisecond(), 999);
    EXPECT_EQ(FixedClock(1999).unix_seconds(), 1);
}

TEST(Clock, OffsetClockStartsAtTheGivenMomentAndRuns) {
    const std::int64_t start = unix_ms_from_utc(2001, 9, 9, 1, 46, 40);
    OffsetClock clock(start);
    std::int64_t now = clock.unix_ms();
    EXPECT_GE(now, start);
    // The clock runs on from its start, so only a bound can be checked, not an exact value.
    EXPECT_LT(now - start, 5'000);
}

TEST(ParseClockTime, AcceptsUnixSecondsAndIso8601) {
    // Local readings are taken in the installed clock's zone: fix it at UTC+2.
    ScopedClock zone(std::make_shared<FixedClock>(0, 2 * 3600));
    struct Case {
        const char* text;
        std::int64_t unix_ms;
    };
    // An offset is subtracted to reach UTC: 12:30 at -0130 is 14:00. A date alone means local
    // midnight, which at UTC+2 is 22:00 UTC the day before.
    const Case cases[] = {
        {"1714560000", 1'714'560'000'000},
        {"-5", -5'000},
        {"1714560000.25", 1'714'560'000'250},
        {" 42 ", 42'000},
        {"2024-05-01T12:30:05Z", unix_ms_from_utc(2024, 5, 1, 12, 30, 5)},
        {"2024-05-01T12:30:05.5z", unix_ms_from_utc(2024, 5, 1, 12, 30, 5, 500)},
        {"2024-05-01 12:30:05+02:00", unix_ms_from_utc(2024, 5, 1, 10, 30, 5)},
        {"2024-05-01T12:30-0130", unix_ms_from_utc(2024, 5, 1, 14, 0, 0)},
        {"2024-05-01T12:30:05", unix_ms_from_utc(2024, 5, 1, 10, 30, 5)},
        {"2024-05-01", unix_ms_from_utc(2024, 4, 30, 22, 0, 0)},
    };
    for (const auto& c : cases) {
        auto parsed = parse_clock_time(c.text);
        // Has to stop the test here, as the next line dereferences the result.
        ASSERT_TRUE(parsed.has_value()) << c.text;
        EXPECT_EQ(*parsed, c.unix_ms) << c.text;
    }
}

TEST(ParseClockTime, RejectsMalformedText) {
    // The last text is all digits, but that many seconds would overflow 64 bits once turned into
    // milliseconds.
    for (const char* text : {"", "abc", "12a", "1.", "2024-13-01", "2024-02-30", "2024-05-01T25:00", "2024-05-01T12",
                             "2024-05-01T12:30Q", "2024-05-01T12:30+2", "2024/05/01", "1234567890123456789"}) {
        EXPECT_FALSE(parse_clock_time(text).has_value()) << text;
    }
}

}  // namespace
}  // namespace engine
