/*
 * Sends log lines from any thread to one current sink. log::write drops lines below the minimum
 * level and calls the sink under the sink mutex, so lines do not interleave and the sink cannot be
 * swapped during a write. ScopedLogSink exchanges the sink pointer under the same mutex.
 * CapturingLogSink has its own mutex because its readers do not go through log::write.
 */
#include "engine/base/log.h"

#include <atomic>
#include <cstdio>
#include <exception>

namespace engine {
namespace {

class ConsoleSink : public LogSink {
public:
    void write(LogLevel level, std::string_view line) override {
        std::FILE* out = level == LogLevel::Info ? stdout : stderr;
        if (level == LogLevel::Info) {
            // The length is passed along because a string_view need not end in a null character.
            std::fprintf(out, "%.*s\n", static_cast<int>(line.size()), line.data());
        } else {
            auto tag = to_string(level);
            std::fprintf(out, "%.*s: %.*s\n", static_cast<int>(tag.size()), tag.data(), static_cast<int>(line.size()),
                         line.data());
        }
        std::fflush(out);
    }
};

ConsoleSink& console() {
    // Built on first use, so logging also works from the initializers of other static objects.
    static ConsoleSink sink;
    return sink;
}

std::mutex& sink_mutex() {
    static std::mutex m;
    return m;
}

// Returns a reference so that the pointer can be replaced; hold sink_mutex() while using it.
LogSink*& current_sink() {
    static LogSink* sink = &console();
    return sink;
}

std::atomic<int> min_level{static_cast<int>(LogLevel::Info)};

}  // namespace

std::string_view to_string(LogLevel level) {
    switch (level) {
        case LogLevel::Info: return "info";
        case LogLevel::Warning: return "warning";
        case LogLevel::Error: return "error";
        case LogLevel::Exception: return "exception";
    }
    return "?";
}

namespace log {
void write(LogLevel level, std::string_view line) {
    // Relies on LogLevel being declared from least to most severe. The level is atomic, so dropped
    // lines take no lock.
    if (static_cast<int>(level) < min_level.load(std::memory_order_relaxed)) return;
    std::lock_guard lock(sink_mutex());
    // The mutex is not recursive: a sink that logs from its own write would deadlock.
    current_sink()->write(level, line);
}
void info(std::string_view line) { write(LogLevel::Info, line); }
void warning(std::string_view line) { write(LogLevel::Warning, line); }
void error(std::string_view line) { write(LogLevel::Error, line); }
void exception(std::string_view line) { write(LogLevel::Exception, line); }
void exception(const std::exception& e) { write(LogLevel::Exception, e.what()); }
void set_min_level(LogLevel level) { min_level.store(static_cast<int>(level)); }
}  // namespace log

ScopedLogSink::ScopedLogSink(LogSink& sink) {
    std::lock_guard lock(sink_mutex());
    previous_ = current_sink();
    current_sink() = &sink;
}

// Scopes must end in reverse order of creation, otherwise a sink that is already gone could be
// reinstalled.
ScopedLogSink::~ScopedLogSink() {
    std::lock_guard lock(sink_mutex());
    current_sink() = previous_;
}

void CapturingLogSink::write(LogLevel level, std::string_view line) {
    std::lock_guard lock(mutex_);
    // The line is copied because the view need only be valid during the call.
    entries_.push_back({level, std::string(line)});
}

std::vector<CapturingLogSink::Entry> CapturingLogSink::entries() const {
    std::lock_guard lock(mutex_);
    return entries_;
}

std::vector<std::string> CapturingLogSink::lines() const {
    std::lock_guard lock(mutex_);
    std::vector<std::string> out;
    out.reserve(entries_.size());
    for (const auto& e : entries_) out.push_back(e.line);
    return out;
}

// Counts matching lines, not occurrences; an empty needle matches every line.
std::size_t CapturingLogSink::count(std::string_view needle) const {
    std::lock_guard lock(mutex_);
    std::size_t n = 0;
    for (const auto& e : entries_)
        if (e.line.find(needle) != std::string::npos) ++n;
    return n;
}

void CapturingLogSink::clear() {
    std::lock_guard lock(mutex_);
    entries_.clear();
}

}  // namespace engine
