#pragma once
// The wall clock the game reads for calendar time, time stamps and the
// millisecond it re-seeds the shared random generator from. One clock is
// installed at a time; tests and the `--clock` option install a fixed or
// shifted one. Install clocks on the main thread before other threads start.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// A moment broken down into calendar fields in some time zone.
struct CivilTime {
    int year = 1970;
    int month = 1;         // 1..12
    int day = 1;           // 1..31
    int hour = 0;          // 0..23
    int minute = 0;        // 0..59
    int second = 0;        // 0..59
    int millisecond = 0;   // 0..999
    int weekday = 4;       // 0 = Sunday .. 6 = Saturday
    int yearday = 0;       // 0..365, 0 = 1 January
    int utc_offset_s = 0;  // offset of the zone the fields are in, seconds east of UTC

    bool operator==(const CivilTime&) const = default;
};

// Breaks `unix_ms` down in a zone `utc_offset_s` seconds east of UTC.
CivilTime civil_time(std::int64_t unix_ms, int utc_offset_s);

// "20240501-123005": a time as it appears in file names (sorts by time).
std::string file_stamp(const CivilTime& t);

// Milliseconds since 1970-01-01 00:00:00 UTC of the given UTC calendar time.
std::int64_t unix_ms_from_utc(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
                              int millisecond = 0);

// Offset of the system's local zone from UTC at `unix_ms`, seconds east of UTC.
int system_utc_offset_s(std::int64_t unix_ms);

class Clock {
public:
    virtual ~Clock() = default;

    // Milliseconds since 1970-01-01 00:00:00 UTC.
    virtual std::int64_t unix_ms() const = 0;
    // Offset of the local zone from UTC at `unix_ms`, seconds east of UTC.
    // The system's zone unless a clock fixes its own.
    virtual int utc_offset_s(std::int64_t unix_ms) const;

    // Whole seconds since the epoch, rounded towards minus infinity.
    std::int64_t unix_seconds() const;
    // The current local time.
    CivilTime local_time() const;
    CivilTime local_time(std::int64_t unix_ms) const;
    // Offset of the local zone now, seconds east of UTC.
    int utc_offset_s() const { return utc_offset_s(unix_ms()); }
    // The millisecond 0..999 of the current local time.
    int millisecond() const;
};

// The operating system's real-time clock and local zone.
class SystemClock final : public Clock {
public:
    std::int64_t unix_ms() const override;
};

// Stands still until moved: for tests, and for headless `--clock` runs, whose
// game loop moves it by each frame's time. Without a zone offset it uses the
// system's zone.
class FixedClock final : public Clock {
public:
    explicit FixedClock(std::int64_t unix_ms, std::optional<int> utc_offset_s = std::nullopt)
        : now_ms_(unix_ms), utc_offset_s_(utc_offset_s) {}

    std::int64_t unix_ms() const override { return now_ms_; }
    int utc_offset_s(std::int64_t unix_ms) const override;
    using Clock::utc_offset_s;

    void set(std::int64_t unix_ms) { now_ms_ = unix_ms; }
    void advance(std::int64_t ms) { now_ms_ += ms; }
    void set_utc_offset(std::optional<int> utc_offset_s) { utc_offset_s_ = utc_offset_s; }

private:
    std::int64_t now_ms_;
    std::optional<int> utc_offset_s_;
};

// The system clock shifted so that it read `start_ms` when created; it then
// runs on in real time. Backs the executable's `--clock` option in a window.
class OffsetClock final : public Clock {
public:
    explicit OffsetClock(std::int64_t start_ms);
    std::int64_t unix_ms() const override;
    std::int64_t offset_ms() const { return offset_ms_; }

private:
    std::int64_t offset_ms_;
};

// The installed clock (a SystemClock until another is installed).
Clock& wall_clock();
// Installs `clock`; nullptr goes back to the system clock.
void set_wall_clock(std::shared_ptr<Clock> clock);

// Installs a clock for its lifetime and then restores the previous one.
class ScopedClock {
public:
    explicit ScopedClock(std::shared_ptr<Clock> clock);
    ~ScopedClock();
    ScopedClock(const ScopedClock&) = delete;
    ScopedClock& operator=(const ScopedClock&) = delete;

private:
    std::shared_ptr<Clock> previous_;
};

// Reads a moment for `--clock`: Unix seconds ("1714560000", "-5", "1714560000.25")
// or ISO-8601 ("2024-05-01", "2024-05-01T12:30", "2024-05-01T12:30:05.5Z",
// "2024-05-01 12:30:05+02:00"); without a zone the text is local time.
// Returns Unix milliseconds, or nothing when the text is not such a moment.
std::optional<std::int64_t> parse_clock_time(std::string_view text);

}  // namespace engine
