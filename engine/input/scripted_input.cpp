/*
 * Replays scripted events: `event` files them under the cursor's frame, and each `poll` queues one
 * frame's worth.
 */
#include "engine/input/scripted_input.h"

#include "engine/input/input.h"

namespace engine {

ScriptedInput& ScriptedInput::event(InputEvent e) {
    script_[cursor_].push_back(std::move(e));
    return *this;
}

void ScriptedInput::poll(Input& input) {
    auto it = script_.find(frame_);
    if (it != script_.end())
        for (const InputEvent& e : it->second) input.queue(e);
    // Frames without events count too, so gaps in the script take time.
    ++frame_;
}

}  // namespace engine
