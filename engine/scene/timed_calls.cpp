/*
 * Keeps delayed calls in one unsorted list and runs those whose due time on the scaled clock has
 * come. Cancelling only sets a flag, and a call whose owner is gone counts as cancelled; run_due()
 * erases both kinds at its end. That lets callbacks add or cancel calls while a pass is under way.
 */
#include "engine/scene/timed_calls.h"

#include "engine/base/log.h"
#include "engine/scene/component.h"
#include "engine/scene/world.h"

#include <algorithm>
#include <tuple>

namespace engine {

double TimedCalls::now() const { return world_.time().time_; }

CallHandle TimedCalls::add(Component* owner, float delay, float interval, std::function<void()> fn) {
    const std::uint64_t id = next_id_++;
    // The owned flag is stored beside the handle because a destroyed owner reads as null, just
    // like a call that never had one.
    calls_.push_back(Call{id, Handle<Component>(owner), owner != nullptr, now() + std::max(delay, 0.0f),
                          std::max(interval, 0.0f), std::move(fn)});
    return CallHandle(id);
}

void TimedCalls::cancel(CallHandle handle) {
    for (Call& c : calls_)
        if (c.id == handle.id_) c.cancelled = true;
}

void TimedCalls::cancel_all(const Component* owner) {
    // Entries are flagged, not erased: run_due() may be holding indices into this list when a
    // callback gets here.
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
    return static_cast<std::size_t>(std::count_if(
        calls_.begin(), calls_.end(), [](const Call& c) { return !c.cancelled && (!c.owned || c.owner.get()); }));
}

void TimedCalls::run_due() {
    const double t = now();
    // Due calls earliest first. Calls added meanwhile are appended (indices stay
    // valid: nothing is removed before the end) and wait for a later frame.
    std::vector<std::tuple<double, std::uint64_t, std::size_t>> due;
    for (std::size_t i = 0; i < calls_.size(); ++i)
        if (!calls_[i].cancelled && calls_[i].due <= t) due.emplace_back(calls_[i].due, calls_[i].id, i);
    // Tuples compare by due time, then id, so calls due at the same moment run in the order they
    // were added.
    std::sort(due.begin(), due.end());
    for (const auto& [when, id, index] : due) {
        Call& call = calls_[index];
        if (call.cancelled) continue;
        if (call.owned && !call.owner.get()) {
            call.cancelled = true;
            continue;
        }
        // Steps from the old due time, not from now, so late frames cause no drift: due 1.0 with
        // interval 0.5, run at 1.2, is next due at 1.5. Updating before the call lets the callback
        // cancel its own repetition.
        if (call.interval > 0.0f) call.due += call.interval;
        else call.cancelled = true;
        // Copy: the call may add calls (moving the list) or cancel itself.
        std::function<void()> fn = call.fn;
        try {
            fn();
        } catch (const std::exception& e) {
            log::exception(std::string("[Engine] timed call failed: ") + e.what());
        }
    }
    std::erase_if(calls_, [](const Call& c) { return c.cancelled || (c.owned && !c.owner.get()); });
}

}  // namespace engine
