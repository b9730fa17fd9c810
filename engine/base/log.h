#pragma once
// The log facade every layer writes through. Lines carry their own area prefix
// ("[Client] ", "[Game] ", ...); the facade only adds the level.
#include <functional>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Info, Warning, Error, Exception };

std::string_view to_string(LogLevel level);

// Receives every line written while it is installed.
class LogSink {
public:
    virtual ~LogSink() = default;
    virtual void write(LogLevel level, std::string_view line) = 0;
};

namespace log {
void info(std::string_view line);
void warning(std::string_view line);
void error(std::string_view line);
// An exception that was caught and logged, with its message.
void exception(std::string_view line);
void exception(const std::exception& e);
void write(LogLevel level, std::string_view line);

// Lines below this level are dropped (default: Info, everything is written).
void set_min_level(LogLevel level);
}  // namespace log

// Installs a sink for its lifetime, stacking over the previous one (the console
// sink is installed when none is). Thread-safe.
class ScopedLogSink {
public:
    explicit ScopedLogSink(LogSink& sink);
    ~ScopedLogSink();
    ScopedLogSink(const ScopedLogSink&) = delete;
    ScopedLogSink& operator=(const ScopedLogSink&) = delete;

private:
    LogSink* previous_;
};

// Collects lines in memory; for tests. Optionally still forwards to the console.
class CapturingLogSink : public LogSink {
public:
    struct Entry {
        LogLevel level;
        std::string line;
    };

    void write(LogLevel level, std::string_view line) override;
    std::vector<Entry> entries() const;
    std::vector<std::string> lines() const;
    // Number of lines containing `needle`.
    std::size_t count(std::string_view needle) const;
    bool contains(std::string_view needle) const { return count(needle) > 0; }
    void clear();

private:
    mutable std::mutex mutex_;
    std::vector<Entry> entries_;
};

// Installs a CapturingLogSink for a scope: `LogCapture cap; ...; cap.contains("x")`.
class LogCapture : public CapturingLogSink {
public:
    LogCapture() : scope_(*this) {}

private:
    ScopedLogSink scope_;
};

}  // namespace engine
