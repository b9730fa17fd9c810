#include "engine/scene/timed_calls.h"

#include "engine/base/log.h"
#include "engine/scene/component.h"
#include "engine/scene/world.h"

#include <algorithm>

namespace engine {

double TimedCalls::now() const { return world_.time().time_; }

CallHandle TimedCalls::add(Component* owner, float delay, float interval, std::function<void()> fn) {
    const std::uint64_t id = next_id_++;
    calls_.push_back(Call{id, Handle<Component>(owner), owner != nullptr, now() + std::max(delay, 0.0f),
                          std::max(interval, 0.0f), std::move(fn)});
    return CallHandle(id);
}

void TimedCalls::cancel(CallHandle handle) {
    for (Call& c : calls_)
        if (c.id == handle.id_) c.cancelled = true;
}

void TimedCalls::cancel_all(const Component* owner) {
    for (Call& c : calls_)
        if (c.owned && c.owner.get() == owner) c.cancelled = true;
}

bool TimedCalls::is_pending(CallHandle handle) const {
    for (const Call& c : calls_)
        if (c.id == handle.id_) return !c.cancelled && (!c.owned || c.owner.get());
    return false;
}

bool TimedCalls::has_pending(const Component* owner) const {
    for (const Call& c : calls_)
        if (!c.cancelled && c.owned && c.owner.get() == owner) return true;
    return false;
}

std::size_t TimedCalls::pending_count() const {
    return static_cast<std::size_t>(std::count_if(calls_.begin(), calls_.end(), [](const Call& c) {
        return !c.cancelled && (!c.owned || c.owner.get());
    }));
}

void TimedCalls::run_due() {
    const double t = now();
    // Due calls earliest first; calls added while these run wait for a later frame.
    std::vector<std::pair<double, std::uint64_t>> due;
    for (const Call& c : calls_)
        if (!c.cancelled && c.due <= t) due.emplace_back(c.due, c.id);
    std::sort(due.begin(), due.end());
    running_ = true;
    for (const auto& [when, id] : due) {
        auto it = std::find_if(calls_.begin(), calls_.end(), [id = id](const Call& c) { return c.id == id; });
        if (it == calls_.end() || it->cancelled) continue;
        if (it->owned && !it->owner.get()) {
            it->cancelled = true;
            continue;
        }
        if (it->interval > 0.0f) it->due += it->interval;
        else it->cancelled = true;
        // Copy: the call may add calls (moving the list) or cancel itself.
        std::function<void()> fn = it->fn;
        try {
            fn();
        } catch (const std::exception& e) {
            log::exception(std::string("[Engine] timed call failed: ") + e.what());
        }
    }
    running_ = false;
    std::erase_if(calls_, [](const Call& c) { return c.cancelled || (c.owned && !c.owner.get()); });
}

}  // namespace engine
