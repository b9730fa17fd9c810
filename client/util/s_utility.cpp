/*
 * Converts between calendar fields and whole-second stamps, formats numbers and durations, and
 * tests whether the UI is under a point. The day-boundary functions all go through LocalStamp,
 * which asks the wall clock for the zone offset. DateTimeExt instead measures from a base fixed at
 * its first use.
 */
#include "client/util/s_utility.h"

#include <cfenv>
#include <cmath>
#include <cstdio>

#include "engine/base/number_text.h"
#include "engine/scene/world.h"
#include "engine/ui/ui_system.h"

namespace {

// C++ division truncates towards zero, which would round moments before 1970 up. FloorDiv(-1500,
// 1000) starts from -1 and, with a remainder and differing signs, becomes -2. `b` must not be 0.
std::int64_t FloorDiv(std::int64_t a, std::int64_t b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0))); }

// Rounds to `decimals` places, halves to the even neighbour.
double RoundHalfEven(double value, int decimals) {
    const double scale = std::pow(10.0, decimals);
    const int mode = std::fegetround();
    // nearbyint follows the thread's rounding mode, so the mode is set here and put back
    // afterwards. With 0 decimals, 2.5 gives 2 and 3.5 gives 4.
    std::fesetround(FE_TONEAREST);
    const double rounded = std::nearbyint(value * scale) / scale;
    std::fesetround(mode);
    return rounded;
}

std::string TwoDigits(std::int64_t n) { return engine::format_decimal(n, 2); }

}  // namespace

// Reads the fields as if they were UTC, then takes off the offset they carry: 08:00 on 1970-01-01
// at +28800 s gives 28800 - 28800 = 0.
std::int64_t SUtility::Stamp_TimeToStamp(const engine::CivilTime& t) {
    const std::int64_t utc_ms = engine::unix_ms_from_utc(t.year, t.month, t.day, t.hour, t.minute, t.second);
    return FloorDiv(utc_ms, 1000) - t.utc_offset_s;
}

engine::CivilTime SUtility::Stamp_StampToTime(std::int64_t timeStamp) {
    return engine::wall_clock().local_time(timeStamp * 1000);
}

std::int64_t SUtility::LocalStamp(int year, int month, int day, int hour, int minute, int second) {
    const engine::Clock& clock = engine::wall_clock();
    const std::int64_t as_utc = FloorDiv(engine::unix_ms_from_utc(year, month, day, hour, minute, second), 1000);
    // The offset at the moment itself: guess with the offset at the UTC reading, then correct once.
    const std::int64_t guess = as_utc - clock.utc_offset_s(as_utc * 1000);
    // Take a zone that goes from +1 h to +2 h at 01:00 UTC. Local 01:30 that day is first guessed
    // with +2 h as 23:30 UTC the day before; the offset there is +1 h, so the result is 00:30 UTC.
    return as_utc - clock.utc_offset_s(guess * 1000);
}

std::int64_t SUtility::Stamp_Date_00_00_00(const engine::CivilTime& now) {
    return LocalStamp(now.year, now.month, now.day, 0, 0, 0);
}

// Computed from the calendar rather than as the day's start plus 86399, because a day with a clock
// change is not 24 hours long.
std::int64_t SUtility::Stamp_Date_23_59_59(const engine::CivilTime& now) {
    return LocalStamp(now.year, now.month, now.day, 23, 59, 59);
}

std::int64_t SUtility::Stamp_Today_00_00_00() { return Stamp_Date_00_00_00(engine::wall_clock().local_time()); }

std::int64_t SUtility::Stamp_Today_23_59_59() { return Stamp_Date_23_59_59(engine::wall_clock().local_time()); }

std::int64_t SUtility::Stamp_NowDateTime() { return engine::wall_clock().unix_seconds(); }

std::string SUtility::Kit_FormatBigNum(double num, int fixNum) {
    struct Scale {
        double value;
        const char* suffix;
    };
    static constexpr Scale kScales[] = {{1e26, "AE"}, {1e24, "AD"}, {1e21, "AC"}, {1e18, "AB"}, {1e15, "AA"},
                                        {1e12, "T"},  {1e9, "B"},   {1e6, "M"},   {1e3, "K"}};
    // Negative numbers of any size end here too and get no suffix.
    if (num < 1000) return engine::format_round_trip(RoundHalfEven(num, 0));
    // The scales run from large to small, so the first match is the largest that fits: 1234567
    // with fixNum 2 becomes 1.234567, then "1.23M".
    for (const Scale& s : kScales)
        if (num >= s.value) return engine::format_round_trip(RoundHalfEven(num / s.value, fixNum)) + s.suffix;
    // Only NaN gets this far, as it fails every comparison.
    return {};
}

std::string SUtility::Kit_NumToTime(float time) {
    // Tests the value before truncation, so 0.5 still gives "00:00".
    if (time == 0) return {};
    const auto t = static_cast<std::int64_t>(time);
    const std::int64_t hours = t / 3600;
    // The hours are removed first: for 3725, 125 seconds remain, which make 2 minutes, and the
    // text is "01:02:05".
    const auto minutes = static_cast<std::int64_t>(time - static_cast<float>(hours * 3600)) / 60;
    const std::int64_t seconds = t % 60;
    if (t < 3600) return TwoDigits(minutes) + ":" + TwoDigits(seconds);
    return TwoDigits(hours) + ":" + TwoDigits(minutes) + ":" + TwoDigits(seconds);
}

bool SUtility::UI_IsPointerOverGameObject(engine::Vector2 screenPosition) {
    engine::World* world = engine::World::current();
    // Without a current world there is no UI to hit, and the answer is false.
    return world && engine::ui::UISystem::of(*world).hit_object(screenPosition) != nullptr;
}

namespace {

// Treats the fields as UTC and ignores their offset, so the difference of two results is plain
// calendar time.
std::int64_t FieldsMs(const engine::CivilTime& t) {
    return engine::unix_ms_from_utc(t.year, t.month, t.day, t.hour, t.minute, t.second, t.millisecond);
}

}  // namespace

const engine::CivilTime& DateTimeExt::BaseDataTime() {
    static const engine::CivilTime base = engine::wall_clock().local_time(0);
    return base;
}

std::int64_t DateTimeExt::ToTimeStamp(const engine::CivilTime& dateTime) {
    return (FieldsMs(dateTime) - FieldsMs(BaseDataTime())) / 1000;
}

engine::CivilTime DateTimeExt::ToDateTime(std::int64_t timeStamp) {
    const engine::CivilTime& base = BaseDataTime();
    // The base's fields are already local, so offset 0 keeps them from being shifted again; the
    // real offset is filled in afterwards.
    engine::CivilTime t = engine::civil_time(FieldsMs(base) + timeStamp * 1000, 0);
    t.utc_offset_s = base.utc_offset_s;
    return t;
}
