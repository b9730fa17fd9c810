#pragma once
// Delayed and repeating calls on scaled game time. A call owned by a component
// keeps running while the component is disabled or its object inactive and
// ends when the component is destroyed. Calls run in the TimedCalls phase,
// earliest due first; a repeating call runs at most once per frame.
#include "engine/scene/handle.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace engine {

class Component;
class World;

class CallHandle {
public:
    CallHandle() = default;
    explicit operator bool() const { return id_ != 0; }

private:
    friend class TimedCalls;
    explicit CallHandle(std::uint64_t id) : id_(id) {}
    std::uint64_t id_ = 0;
};

class TimedCalls {
public:
    explicit TimedCalls(World& world) : world_(world) {}

    // Runs `fn` after `delay` scaled seconds; then every `interval` seconds when interval > 0.
    // `owner` may be null (the call then lives as long as the World).
    CallHandle add(Component* owner, float delay, float interval, std::function<void()> fn);
    void cancel(CallHandle handle);
    void cancel_all(const Component* owner);
    bool is_pending(CallHandle handle) const;
    bool has_pending(const Component* owner) const;
    std::size_t pending_count() const;

    // Runs every call that is due (the World calls this once per frame).
    void run_due();

private:
    struct Call {
        std::uint64_t id;
        Handle<Component> owner;
        bool owned;
        double due;
        float interval;
        std::function<void()> fn;
        bool cancelled = false;
    };
    double now() const;

    World& world_;
    std::vector<Call> calls_;
    std::uint64_t next_id_ = 1;
};

}  // namespace engine
