#pragma once
// Builds the engine from the options and runs the frame loop until the window
// closes, the game asks to quit, or the --seconds/--frames limit is reached.
#include "app/options.h"

namespace game_app {

// Exit status: 0 after a normal quit, 1 when start-up fails (with a message).
int run(const Options& options);

}  // namespace game_app
