/*
 * Converts between Unix milliseconds and calendar fields, keeps the one installed clock and reads
 * moments from text. Calendar arithmetic runs on the day counts of <chrono>; only the zone offset
 * comes from the system. The readers in Clock are built on the virtual unix_ms() and
 * utc_offset_s(), so a subclass that overrides those changes what all of them report. Text without
 * a zone is resolved through the installed clock, so a clock with its own zone must be installed
 * before such text is parsed.
 */
#include "engine/system/clock.h"

#include <chrono>
#include <cstdio>
#include <ctime>

namespace engine {
namespace {

// 64-bit, so an int offset multiplied by it is computed in 64 bits.
constexpr std::int64_t kMsPerSecond = 1000;
constexpr std::int64_t kMsPerDay = 86'400'000;

// C++ division truncates towards zero, which would put moments before 1970 into the wrong second
// or day. With a = -1 and b = 1000, q is 0 and the remainder -1, so the result is -1. b must not
// be 0.
std::int64_t floor_div(std::int64_t a, std::int64_t b) {
    std::int64_t q = a / b;
    return (a % b != 0 && (a < 0) != (b < 0)) ? q - 1 : q;
}

// Days since 1970-01-01, negative before it: 2000-01-01 gives 10957. The month must be 1..12; a
// day past the end of its month runs on into the next one.
std::int64_t days_from_civil(int year, int month, int day) {
    using namespace std::chrono;
    auto ymd = std::chrono::year{year} / std::chrono::month{static_cast<unsigned>(month)} /
               std::chrono::day{static_cast<unsigned>(day)};
    return sys_days{ymd}.time_since_epoch().count();
}

// A function-local static is built on first use, so static initialisers elsewhere can already read
// the clock. The reference lets set_wall_clock() and ScopedClock swap the pointer in place.
std::shared_ptr<Clock>& installed_clock() {
    static std::shared_ptr<Clock> clock = std::make_shared<SystemClock>();
    return clock;
}

// A small cursor over the text of a moment.
struct Cursor {
    // Only a view: the caller's text must outlive the cursor.
    std::string_view text;
    std::size_t pos = 0;

    bool done() const { return pos >= text.size(); }
    // Yields '\0' at the end, so digit and separator tests simply fail there without a bounds
    // check of their own.
    char peek() const { return done() ? '\0' : text[pos]; }
    // Moves only on a match, which lets callers chain alternatives such as take('T') || take('t').
    bool take(char c) {
        if (peek() != c) return false;
        ++pos;
        return true;
    }
    // Exactly `count` digits.
    std::optional<int> digits(int count) {
        // On failure the digits already read stay consumed; callers give up on the whole text
        // then.
        int value = 0;
        for (int i = 0; i < count; ++i) {
            char c = peek();
            if (c < '0' || c > '9') return std::nullopt;
            value = value * 10 + (c - '0');
            ++pos;
        }
        return value;
    }
    // A fraction after the decimal point, as milliseconds (further digits are dropped).
    std::optional<int> fraction_ms() {
        // The scale runs 100, 10, 1 and then 0, so ".25" gives 250 and ".1239" gives 123. The
        // count tells a bare point, which is refused, from ".0".
        int ms = 0, scale = 100, count = 0;
        while (peek() >= '0' && peek() <= '9') {
            ms += (peek() - '0') * scale;
            scale /= 10;
            ++pos;
            ++count;
        }
        if (count == 0) return std::nullopt;
        return ms;
    }
};

// The sign is kept aside and applied to seconds and fraction together: "-1.5" becomes 1500 and
// then -1500.
std::optional<std::int64_t> parse_unix_seconds(std::string_view text) {
    Cursor c{text};
    bool negative = c.take('-');
    if (!negative) c.take('+');
    if (c.done()) return std::nullopt;
    std::int64_t seconds = 0;
    int count = 0;
    while (c.peek() >= '0' && c.peek() <= '9') {
        // Fifteen digits also keep seconds * 1000 within 64 bits. Leading zeros count towards the
        // limit.
        if (++count > 15) return std::nullopt;  // beyond any sensible clock
        seconds = seconds * 10 + (c.peek() - '0');
        ++c.pos;
    }
    if (count == 0) return std::nullopt;
    int ms = 0;
    if (c.take('.')) {
        auto f = c.fraction_ms();
        if (!f) return std::nullopt;
        ms = *f;
    }
    if (!c.done()) return std::nullopt;
    std::int64_t total = seconds * kMsPerSecond + ms;
    return negative ? -total : total;
}

// Reads the fields first and lets whatever follows them choose the zone: nothing means local time,
// Z means UTC, a sign starts an explicit offset. Leftover characters reject the text.
std::optional<std::int64_t> parse_iso8601(std::string_view text) {
    Cursor c{text};
    auto year = c.digits(4);
    if (!year || !c.take('-')) return std::nullopt;
    auto month = c.digits(2);
    if (!month || !c.take('-')) return std::nullopt;
    auto day = c.digits(2);
    if (!day) return std::nullopt;
    if (*month < 1 || *month > 12 || *day < 1) return std::nullopt;
    using namespace std::chrono;
    auto ymd = std::chrono::year{*year} / std::chrono::month{static_cast<unsigned>(*month)} /
               std::chrono::day{static_cast<unsigned>(*day)};
    // Refuses days the month lacks, such as 2023-02-29, which the day count would turn into 1
    // March.
    if (!ymd.ok()) return std::nullopt;

    int hour = 0, minute = 0, second = 0, ms = 0;
    // The time is optional and defaults to midnight; a zone may also follow the date directly.
    if (c.take('T') || c.take('t') || c.take(' ')) {
        auto h = c.digits(2);
        if (!h || !c.take(':')) return std::nullopt;
        auto m = c.digits(2);
        if (!m) return std::nullopt;
        hour = *h;
        minute = *m;
        if (c.take(':')) {
            auto s = c.digits(2);
            if (!s) return std::nullopt;
            second = *s;
            if (c.take('.') || c.take(',')) {
                auto f = c.fraction_ms();
                if (!f) return std::nullopt;
                ms = *f;
            }
        }
        if (hour > 23 || minute > 59 || second > 59) return std::nullopt;
    }

    // The fields taken as if they were UTC; the branches below subtract the zone offset.
    std::int64_t naive = unix_ms_from_utc(*year, *month, *day, hour, minute, second, ms);
    if (c.done()) {
        // Local time: find the offset that was in force at that local reading.
        const Clock& clock = wall_clock();
        // The offset depends on the UTC moment still being sought, so it is guessed and then
        // checked. Say a zone goes from +1 h to +2 h at 01:00 UTC: local 01:30 first gets +2 h,
        // giving 23:30 the day before, where +1 h holds, so the result is corrected to 00:30 UTC.
        int offset = clock.utc_offset_s(naive);
        std::int64_t utc = naive - offset * kMsPerSecond;
        int corrected = clock.utc_offset_s(utc);
        if (corrected != offset) utc = naive - corrected * kMsPerSecond;
        return utc;
    }
    if (c.take('Z') || c.take('z')) return c.done() ? std::optional(naive) : std::nullopt;
    int sign = c.take('+') ? 1 : (c.take('-') ? -1 : 0);
    if (sign == 0) return std::nullopt;
    auto oh = c.digits(2);
    if (!oh) return std::nullopt;
    int om = 0;
    // Accepts "+02", "+0200" and "+02:00".
    if (!c.done()) {
        c.take(':');
        auto m = c.digits(2);
        if (!m) return std::nullopt;
        om = *m;
    }
    if (!c.done() || *oh > 23 || om > 59) return std::nullopt;
    // Zones east of UTC are ahead of it, so a plus is subtracted: 12:30:05+02:00 is 10:30:05 UTC.
    return naive - sign * (*oh * 3600 + om * 60) * kMsPerSecond;
}

}  // namespace

// Shifts the moment by the offset and then splits it as if it were UTC.
CivilTime civil_time(std::int64_t unix_ms, int utc_offset_s) {
    using namespace std::chrono;
    std::int64_t local_ms = unix_ms + utc_offset_s * kMsPerSecond;
    // Flooring keeps in_day within 0..86399999 before 1970 too: local_ms = -1 gives day -1 and
    // in_day 86399999, that is 1969-12-31 23:59:59.999.
    std::int64_t days = floor_div(local_ms, kMsPerDay);
    std::int64_t in_day = local_ms - days * kMsPerDay;
    sys_days date{std::chrono::days{days}};
    year_month_day ymd{date};

    CivilTime t;
    t.year = static_cast<int>(ymd.year());
    t.month = static_cast<int>(static_cast<unsigned>(ymd.month()));
    t.day = static_cast<int>(static_cast<unsigned>(ymd.day()));
    t.hour = static_cast<int>(in_day / 3'600'000);
    t.minute = static_cast<int>(in_day / 60'000 % 60);
    t.second = static_cast<int>(in_day / 1000 % 60);
    t.millisecond = static_cast<int>(in_day % 1000);
    t.weekday = static_cast<int>(weekday{date}.c_encoding());
    // Distance from 1 January of the same year: 1 March 2024 gives 31 + 29 = 60.
    t.yearday = static_cast<int>(days - days_from_civil(t.year, 1, 1));
    t.utc_offset_s = utc_offset_s;
    return t;
}

// The inverse of civil_time() at offset 0. Time fields are summed without a range check, so minute
// 90 counts as an hour and a half.
std::int64_t unix_ms_from_utc(int year, int month, int day, int hour, int minute, int second, int millisecond) {
    return days_from_civil(year, month, day) * kMsPerDay + hour * 3'600'000LL + minute * 60'000LL +
           second * kMsPerSecond + millisecond;
}

// localtime_r fills a caller-owned struct instead of a shared one. The offset includes daylight
// saving in force at that moment; a failed conversion counts as UTC.
int system_utc_offset_s(std::int64_t unix_ms) {
    std::time_t seconds = static_cast<std::time_t>(floor_div(unix_ms, kMsPerSecond));
    std::tm local{};
    if (localtime_r(&seconds, &local) == nullptr) return 0;
    return static_cast<int>(local.tm_gmtoff);
}

int Clock::utc_offset_s(std::int64_t unix_ms) const { return system_utc_offset_s(unix_ms); }

std::int64_t Clock::unix_seconds() const { return floor_div(unix_ms(), kMsPerSecond); }

CivilTime Clock::local_time() const { return local_time(unix_ms()); }

// The offset is looked up for the given moment, not for now, and through the virtual call, so a
// clock's own zone applies.
CivilTime Clock::local_time(std::int64_t unix_ms) const { return civil_time(unix_ms, utc_offset_s(unix_ms)); }

int Clock::millisecond() const {
    // Zone offsets are whole seconds, so the local millisecond is the UTC one.
    std::int64_t ms = unix_ms();
    // Stays in 0..999 before 1970 as well: -1 gives 999.
    return static_cast<int>(ms - floor_div(ms, kMsPerSecond) * kMsPerSecond);
}

std::int64_t SystemClock::unix_ms() const {
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

// A fixed offset holds for every moment, so such a zone has no daylight saving changes.
int FixedClock::utc_offset_s(std::int64_t unix_ms) const {
    return utc_offset_s_ ? *utc_offset_s_ : system_utc_offset_s(unix_ms);
}

// Only the difference is stored, so later readings follow the system clock, including adjustments
// made to it.
OffsetClock::OffsetClock(std::int64_t start_ms) : offset_ms_(start_ms - SystemClock{}.unix_ms()) {}

std::int64_t OffsetClock::unix_ms() const { return SystemClock{}.unix_ms() + offset_ms_; }

// The reference does not own the clock: installing another may destroy this one, so fetch it anew
// rather than keeping it.
Clock& wall_clock() { return *installed_clock(); }

void set_wall_clock(std::shared_ptr<Clock> clock) {
    installed_clock() = clock ? std::move(clock) : std::make_shared<SystemClock>();
}

// previous_ is initialised before the body runs, so it captures the old clock and keeps it alive.
// Nested scopes must end in reverse order to restore correctly.
ScopedClock::ScopedClock(std::shared_ptr<Clock> clock) : previous_(installed_clock()) {
    set_wall_clock(std::move(clock));
}

ScopedClock::~ScopedClock() { set_wall_clock(std::move(previous_)); }

// Trims spaces only; other white space makes the parsers refuse the text.
std::optional<std::int64_t> parse_clock_time(std::string_view text) {
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    if (text.empty()) return std::nullopt;
    // A date always has '-' after four digits; a number of seconds never does.
    if (text.size() >= 5 && text[4] == '-') return parse_iso8601(text);
    return parse_unix_seconds(text);
}

// Prints the fields in whatever zone they were broken down in. Milliseconds are dropped, so two
// moments in the same second give the same stamp.
std::string file_stamp(const CivilTime& t) {
    char text[32];
    std::snprintf(text, sizeof text, "%04d%02d%02d-%02d%02d%02d", t.year, t.month, t.day, t.hour, t.minute, t.second);
    return text;
}

}  // namespace engine
