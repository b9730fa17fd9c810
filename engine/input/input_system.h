#pragma once
// Puts an Input into a World: the World's Input phase polls the source (when
// there is one) and begins the input frame with the real frame time, so every
// component sees this frame's input from its update on.
#include <memory>

#include "engine/input/input.h"
#include "engine/scene/world.h"

namespace engine {

// Attaches (or replaces) the world's Input. Without a source, events queued
// into the Input by others (an event pump that calls SdlInput::handle) are
// applied. A frame whose events lost the window focus sends the World's
// application focus event (false).
Input& attach_input(World& world, std::shared_ptr<InputSource> source = nullptr);

// The world's Input; null before attach_input.
inline Input* find_input(const World& world) { return world.find_service<Input>(); }

}  // namespace engine
