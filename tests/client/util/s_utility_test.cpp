/*
 * Checks number and time formatting and the conversions between civil time and Unix seconds. The
 * formatting tests run tables of input and expected text. The time tests replace the clock with a
 * FixedClock at one moment and vary the zone offset, so results depend neither on the machine's
 * time nor on its zone; the ScopedClock keeps each replacement to its block.
 */
#include <memory>

#include <gtest/gtest.h>

#include "client/util/s_utility.h"
#include "engine/system/clock.h"

namespace {

TEST(SUtilityTest, FormatBigNum) {
    struct Case {
        double num;
        int fix;
        const char* text;
    };
    // Ties go to the even digit: 2.5 gives 2, 3.5 gives 4 and 1250 with one decimal gives 1.2K.
    // Below 1000 the decimals are dropped, so 999.5 becomes 1000 without a suffix. Trailing zeros
    // go too: 1K, not 1.00K.
    const Case cases[] = {
        {1234567, 2, "1.23M"}, {999.5, 2, "1000"}, {2.5, 2, "2"},   {3.5, 0, "4"},
        {5e25, 0, "50AD"},     {1e26, 1, "1AE"},   {1000, 2, "1K"}, {1250, 1, "1.2K"},
        {1350, 1, "1.4K"},     {2e12, 3, "2T"},    {0, 2, "0"},     {12345678901.0, 2, "12.35B"},
    };
    for (const Case& c : cases) EXPECT_EQ(SUtility::Kit_FormatBigNum(c.num, c.fix), c.text) << c.num;
}

TEST(SUtilityTest, NumToTime) {
    struct Case {
        float time;
        const char* text;
    };
    // Fractions are cut, not rounded, and hours appear from 3600 on: 3725.5 is 3600 + 2 * 60 + 5.
    // Zero gives an empty text.
    const Case cases[] = {{59.9f, "00:59"}, {3600, "01:00:00"}, {0, ""}, {61, "01:01"}, {3725.5f, "01:02:05"}};
    for (const Case& c : cases) EXPECT_EQ(SUtility::Kit_NumToTime(c.time), c.text) << c.time;
}

// 2024-05-01 12:30:05 UTC.
constexpr std::int64_t kNoonMs = 1714566605000;

TEST(SUtilityTest, StampsAreUnixSecondsWhateverTheZone) {
    for (const int offset : {0, 8 * 3600, -5 * 3600}) {
        engine::ScopedClock clock(std::make_shared<engine::FixedClock>(kNoonMs, offset));
        EXPECT_EQ(SUtility::Stamp_NowDateTime(), kNoonMs / 1000) << offset;
        const engine::CivilTime local = SUtility::Stamp_StampToTime(kNoonMs / 1000);
        EXPECT_EQ(SUtility::Stamp_TimeToStamp(local), kNoonMs / 1000) << offset;
        EXPECT_EQ(DateTimeExt::ToTimeStamp(DateTimeExt::ToDateTime(1000)), 1000);
    }
}

// DateTimeExt keeps the base it took on first use, whatever the zone does later.
TEST(SUtilityTest, DateTimeExtCountsFromItsOwnBase) {
    const engine::CivilTime base = DateTimeExt::BaseDataTime();
    // West of UTC the epoch still falls on the last day of 1969.
    EXPECT_EQ(base.year, 1970 - (base.utc_offset_s < 0 ? 1 : 0));
    // Three hours off the base's own zone, so a base taken again would differ.
    engine::ScopedClock clock(std::make_shared<engine::FixedClock>(kNoonMs, base.utc_offset_s + 3 * 3600));
    EXPECT_EQ(DateTimeExt::BaseDataTime(), base);
    EXPECT_EQ(DateTimeExt::ToTimeStamp(base), 0);
    engine::CivilTime later = engine::civil_time(kNoonMs, base.utc_offset_s);
    // The fields of 2024-05-01 12:30:05 UTC in the base's zone count from the base's fields.
    EXPECT_EQ(DateTimeExt::ToTimeStamp(later), kNoonMs / 1000);
    later.millisecond = 999;  // truncated
    EXPECT_EQ(DateTimeExt::ToTimeStamp(later), kNoonMs / 1000);
    const engine::CivilTime back = DateTimeExt::ToDateTime(kNoonMs / 1000);
    EXPECT_EQ(back.hour, later.hour);
    EXPECT_EQ(back.day, later.day);
    EXPECT_EQ(back.utc_offset_s, base.utc_offset_s);
    // One day, one hour, one minute and one second before the base; negative stamps must survive
    // the round trip.
    EXPECT_EQ(DateTimeExt::ToTimeStamp(DateTimeExt::ToDateTime(-90061)), -90061);
}

TEST(SUtilityTest, DayBoundariesFollowTheLocalCalendar) {
    struct Case {
        int offset;
        std::int64_t midnight;  // local midnight of the day 12:30:05 UTC falls on, in Unix seconds
    };
    const Case cases[] = {
        {0, 1714521600},                  // 2024-05-01 00:00 UTC
        {8 * 3600, 1714521600 - 28800},   // 2024-05-01 00:00 +08:00
        {14 * 3600, 1714608000 - 50400},  // already 2024-05-02 in +14:00
        {-11 * 3600, 1714521600 + 39600},
    };
    for (const Case& c : cases) {
        engine::ScopedClock clock(std::make_shared<engine::FixedClock>(kNoonMs, c.offset));
        EXPECT_EQ(SUtility::Stamp_Today_00_00_00(), c.midnight) << c.offset;
        // One second short of 24 * 3600.
        EXPECT_EQ(SUtility::Stamp_Today_23_59_59() - SUtility::Stamp_Today_00_00_00(), 86399) << c.offset;
    }
}

}  // namespace
