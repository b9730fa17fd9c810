/*
 * Issues listener ids from an atomic counter starting at 1, since 0 marks an invalid token, and
 * logs listener exceptions.
 */
#include "engine/events/event.h"

#include <atomic>

namespace engine::detail {

std::uint64_t next_listener_id() {
    static std::atomic<std::uint64_t> next{1};
    return next.fetch_add(1, std::memory_order_relaxed);
}

void log_listener_failure(const char* what) { log::exception(std::string("event listener threw: ") + what); }

}  // namespace engine::detail
