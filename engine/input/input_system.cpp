/*
 * Schedules a step that begins the input frame, then passes a lost focus or a pause change on to
 * the world.
 */
#include "engine/input/input_system.h"

namespace engine {
namespace {
constexpr const char* kSystemName = "input";
}  // namespace

Input& attach_input(World& world, std::shared_ptr<InputSource> source) {
    Input& input = world.emplace_service<Input>();
    // With two steps, the second `begin_frame` would clear the edges of the first.
    world.schedule().remove(kSystemName);
    world.schedule().add(Phase::Input, kSystemName, [source = std::move(source)](World& w) {
        // Looked up on each run, so the step holds no reference to a replaced Input.
        Input* in = find_input(w);
        if (!in) return;
        float dt = w.time().unscaled_delta_time();
        if (source) in->begin_frame(*source, dt);
        else in->begin_frame(dt);
        if (in->focus_lost()) w.send_application_focus(false);
        if (const auto paused = in->pause_change()) w.send_application_pause(*paused);
    });
    return input;
}

}  // namespace engine
