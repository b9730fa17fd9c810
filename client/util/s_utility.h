#pragma once
// Time stamps, number and time texts, and a UI hit test for the game code.
//
// Time stamps are whole seconds since 1970-01-01 00:00:00 UTC (true Unix time,
// from the engine's wall clock); local times are calendar fields of the local
// zone, so day boundaries (00:00:00, 23:59:59) follow the local calendar.
#include <cstdint>
#include <string>

#include "engine/math/vector.h"
#include "engine/system/clock.h"

class SUtility {
public:
    static constexpr std::int64_t ONE_DAY_SECONDS = 86400;

    // The stamp of a local time (its zone offset taken from the fields; milliseconds dropped).
    static std::int64_t Stamp_TimeToStamp(const engine::CivilTime& dateTime);
    // The local time of a stamp.
    static engine::CivilTime Stamp_StampToTime(std::int64_t timeStamp);
    // The stamp of 00:00:00 / 23:59:59 local time on the date of `now`.
    static std::int64_t Stamp_Date_00_00_00(const engine::CivilTime& now);
    static std::int64_t Stamp_Date_23_59_59(const engine::CivilTime& now);
    static std::int64_t Stamp_Today_00_00_00();
    static std::int64_t Stamp_Today_23_59_59();
    static std::int64_t Stamp_NowDateTime();

    // Below 1000: `num` rounded to a whole number (halves to even). Otherwise the
    // quotient by the first scale it reaches (10^26 "AE", 10^24 "AD", 10^21 "AC",
    // 10^18 "AB", 10^15 "AA", 10^12 "T", 10^9 "B", 10^6 "M", 10^3 "K"), rounded to
    // `fixNum` decimals (halves to even), in its shortest form, then the suffix.
    static std::string Kit_FormatBigNum(double num, int fixNum);
    // "" for 0; "mm:ss" below an hour, else "hh:mm:ss" (`time` in seconds).
    static std::string Kit_NumToTime(float time);
    // Whether the UI takes a hit at that screen point (pixels).
    static bool UI_IsPointerOverGameObject(engine::Vector2 screenPosition);

    // The stamp of a local calendar time in the clock's zone.
    static std::int64_t LocalStamp(int year, int month, int day, int hour, int minute, int second);
};

// The same time stamps for callers that keep a base date.
// Its base is the Unix epoch in the local zone, taken once, when first used (a
// later change of the zone does not move it): a stamp is the difference of a
// local time's calendar fields and the base's, in whole seconds (truncated
// towards zero).
class DateTimeExt {
public:
    static const engine::CivilTime& BaseDataTime();
    static std::int64_t ToTimeStamp(const engine::CivilTime& dateTime);
    // The base plus `timeStamp` seconds, its fields in the base's zone.
    static engine::CivilTime ToDateTime(std::int64_t timeStamp);
};
