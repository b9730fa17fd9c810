#pragma once
// The module that runs the level stories' timed sequences. It lives on the
// persistent client object, so a sequence outlives the scene load it began
// in; it ends by itself or when a story is switched off, which stops every
// sequence of every story. It reads no table and keeps nothing in the save.
#include "client/core/client_module.h"
#include "engine/scene/routine.h"

namespace GameClient {

class ModStory : public ClientModule {
public:
    // Starts a story sequence as a routine of this module.
    engine::RoutineHandle StartStorySequence(engine::Routine sequence) { return start_routine(std::move(sequence)); }
    // Stops every story sequence that is running.
    void StopStorySequences() { stop_all_routines(); }
};

}  // namespace GameClient
