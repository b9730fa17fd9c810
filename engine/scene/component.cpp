/*
 * Decides when a component is live and forwards its routines and timed calls to the world, with
 * the component as their owner. set_enabled() changes one input and refresh_live() combines them
 * all, running the enable or disable hook only on a change. Most methods reach the world through
 * object_, which they do not test, so they need an attached component.
 */
#include "engine/scene/component.h"

#include "engine/base/log.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"

#include <atomic>

namespace engine {

namespace {
// Atomic: objects may be built off the main thread.
std::atomic<std::uint64_t> g_component_sequence{0};
}  // namespace

// Numbers start at 1, as fetch_add returns the old value. Relaxed order is enough because only
// uniqueness matters.
Component::Component() : sequence_(g_component_sequence.fetch_add(1, std::memory_order_relaxed) + 1) {}

Component::~Component() {
    // A component never attached to an object has nothing to release in the world.
    if (!object_) return;
    if (routine_count_ > 0) object_->world().routines().stop_all(this);
    // Normally unlisted when it stopped being live; a component freed while live is
    // taken out here.
    if (live_) object_->world().unlist(*this);
}

Transform& Component::transform() const { return object_->transform(); }
World& Component::world() const { return object_->world(); }
const Time& Component::time() const { return object_->world().time(); }
const std::string& Component::name() const { return object_->name(); }

void Component::set_enabled(bool enabled) {
    if (is_transform_ || enabled_ == enabled) return;
    enabled_ = enabled;
    refresh_live();
}

void Component::refresh_live() {
    if (is_transform_) return;
    const bool should = created_ && !destroyed_ && enabled_ && !object_->dying_ && object_->active_in_hierarchy_;
    if (should == live_) return;
    // Updated before the hooks so that nested calls see the new state: on_enable() calling
    // set_enabled(false) runs on_disable() at once. A hook that throws does not revert it.
    live_ = should;
    World& w = object_->world();
    w.relist(*this);
    w.tree_changed(*object_, this);
    try {
        if (should) {
            // Start is queued at most once, however often the component is toggled.
            if (!started_ && !start_queued_) w.queue_start(*this);
            on_enable();
        } else {
            // Routines end before on_disable() runs; this branch does not cancel timed calls.
            w.routines().stop_all(this);
            on_disable();
        }
    } catch (const std::exception& e) {
        log::exception("[Engine] " + std::string(should ? "enable" : "disable") + " of a component on '" +
                       object_->name() + "' failed: " + e.what());
    }
}

void Component::destroy(float delay_seconds) { object_->world().destroy(*this, delay_seconds); }

RoutineHandle Component::start_routine(Routine routine) {
    // Unlike refresh_live(), this does not require created_, so a routine can start before the
    // component is live. A refusal returns an empty handle.
    if (!enabled_ || destroyed_ || object_->dying_ || !object_->active_in_hierarchy_) {
        log::warning("[Engine] routine not started: a component on '" + object_->name() +
                     "' is disabled or its object is inactive");
        return {};
    }
    return object_->world().routines().start(this, std::move(routine));
}

void Component::stop_routine(const RoutineHandle& handle) { object_->world().routines().stop(handle); }
void Component::stop_all_routines() { object_->world().routines().stop_all(this); }

CallHandle Component::call_later(float delay_seconds, std::function<void()> fn) {
    // An interval of 0 marks a single call; call_repeating() passes its own interval.
    return object_->world().timed_calls().add(this, delay_seconds, 0.0f, std::move(fn));
}
CallHandle Component::call_repeating(float delay_seconds, float interval_seconds, std::function<void()> fn) {
    return object_->world().timed_calls().add(this, delay_seconds, interval_seconds, std::move(fn));
}
void Component::cancel_call(CallHandle handle) { object_->world().timed_calls().cancel(handle); }
void Component::cancel_all_calls() { object_->world().timed_calls().cancel_all(this); }
bool Component::has_pending_calls() const { return object_->world().timed_calls().has_pending(this); }

}  // namespace engine
