#pragma once
// The frame schedule: fixed phases in a fixed order, each running the World's
// own work and any number of systems that modules register (input, physics,
// animation, navigation, rendering, UI). Within a phase, systems with a
// negative order run before the World's own work, the others after it, ties
// in registration order.
//
// Frame order:
//   Input
//   per fixed step: FixedUpdate (components' fixed update), Physics (simulation, trigger dispatch)
//   PendingStarts (first start of new components)
//   Update (components' update)
//   Routines (routines resume)
//   Animation, Navigation
//   LateUpdate (components' late update)
//   TimedCalls (delayed and repeating calls, delayed destroys)
//   Render
//   EndOfFrame (routines waiting for the end of the frame)
//   Destroys (objects and components destroyed this frame), then scene loads
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class World;

enum class Phase : std::uint8_t {
    Input,
    FixedUpdate,
    Physics,
    PendingStarts,
    Update,
    Routines,
    Animation,
    Navigation,
    LateUpdate,
    TimedCalls,
    Render,
    EndOfFrame,
    Destroys,
};
inline constexpr int kPhaseCount = static_cast<int>(Phase::Destroys) + 1;
std::string_view to_string(Phase phase);

using SystemFunction = std::function<void(World&)>;

struct SystemId {
    std::uint32_t value = 0;
    explicit operator bool() const { return value != 0; }
};

class FrameSchedule {
public:
    SystemId add(Phase phase, std::string name, SystemFunction function, int order = 0);
    // Safe to call from inside a running system; false when the id is unknown.
    bool remove(SystemId id);
    // Removes every system with this name; returns how many.
    int remove(std::string_view name);
    bool contains(std::string_view name) const;
    // Names of a phase's systems in run order.
    std::vector<std::string> names(Phase phase) const;

    // Runs a phase: systems ordered before, then `own_work`, then the rest.
    void run(Phase phase, World& world, const std::function<void()>& own_work = {});

private:
    struct System {
        std::uint32_t id;
        int order;
        std::string name;
        SystemFunction function;
        bool removed = false;
    };
    std::vector<System> phases_[kPhaseCount];
    std::uint32_t next_id_ = 1;
    int running_ = 0;
};

}  // namespace engine
