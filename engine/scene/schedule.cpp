/*
 * Keeps each phase's systems in a sorted list and runs them around the World's own work. remove
 * only marks an entry and drops its function; run erases marked entries from all lists once no
 * phase is running, so the indexes of a running loop are not shifted by a removal. The lookups
 * skip marked entries, which may linger until a later run ends.
 */
#include "engine/scene/schedule.h"

#include "engine/base/log.h"

#include <algorithm>

namespace engine {

std::string_view to_string(Phase phase) {
    switch (phase) {
        case Phase::Input: return "Input";
        case Phase::FixedUpdate: return "FixedUpdate";
        case Phase::Physics: return "Physics";
        case Phase::PendingStarts: return "PendingStarts";
        case Phase::Update: return "Update";
        case Phase::Routines: return "Routines";
        case Phase::Animation: return "Animation";
        case Phase::Navigation: return "Navigation";
        case Phase::LateUpdate: return "LateUpdate";
        case Phase::TimedCalls: return "TimedCalls";
        case Phase::Render: return "Render";
        case Phase::EndOfFrame: return "EndOfFrame";
        case Phase::Destroys: return "Destroys";
    }
    return "?";
}

SystemId FrameSchedule::add(Phase phase, std::string name, SystemFunction function, int order) {
    auto& list = phases_[static_cast<int>(phase)];
    const std::uint32_t id = next_id_++;
    // Keep the list sorted by order, stable for equal orders.
    const auto at = std::upper_bound(list.begin(), list.end(), order,
                                     [](int o, const System& s) { return o < s.order; });
    list.insert(at, System{id, order, std::move(name), std::move(function)});
    return SystemId{id};
}

bool FrameSchedule::remove(SystemId id) {
    for (auto& list : phases_) {
        for (auto& s : list) {
            if (s.id == id.value && !s.removed) {
                s.removed = true;
                // Frees what the function captured; a system removing itself still runs on the
                // copy made in run.
                s.function = nullptr;
                return true;
            }
        }
    }
    return false;
}

int FrameSchedule::remove(std::string_view name) {
    int count = 0;
    for (auto& list : phases_)
        for (auto& s : list)
            if (!s.removed && s.name == name) {
                s.removed = true;
                s.function = nullptr;
                ++count;
            }
    return count;
}

bool FrameSchedule::contains(std::string_view name) const {
    for (const auto& list : phases_)
        for (const auto& s : list)
            if (!s.removed && s.name == name) return true;
    return false;
}

std::vector<std::string> FrameSchedule::names(Phase phase) const {
    std::vector<std::string> out;
    for (const auto& s : phases_[static_cast<int>(phase)])
        if (!s.removed) out.push_back(s.name);
    return out;
}

void FrameSchedule::run(Phase phase, World& world, const std::function<void()>& own_work) {
    auto& list = phases_[static_cast<int>(phase)];
    ++running_;
    // Starts true when there is no own work, so the empty function is not called.
    bool own_done = !own_work;
    // Index loop: systems may be added while the phase runs (they run next frame
    // if inserted before the cursor).
    for (std::size_t i = 0; i < list.size(); ++i) {
        // The first entry with order 0 or more triggers the own work, even a removed one, as its
        // order still marks the place.
        if (!own_done && list[i].order >= 0) {
            own_done = true;
            own_work();
        }
        if (list[i].removed) continue;
        // Copy: the list may grow (and move) while the system runs.
        SystemFunction fn = list[i].function;
        try {
            fn(world);
        } catch (const std::exception& e) {
            log::exception("[Engine] system '" + list[i].name + "' failed: " + e.what());
        }
    }
    // No entry had order 0 or more, or the list is empty.
    if (!own_done) own_work();
    // Where a system runs a phase itself, only the outermost call erases, as an inner one would
    // shift the list under the outer loop.
    if (--running_ == 0) {
        for (auto& l : phases_)
            l.erase(std::remove_if(l.begin(), l.end(), [](const System& s) { return s.removed; }), l.end());
    }
}

}  // namespace engine
