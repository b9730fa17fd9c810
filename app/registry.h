#pragma once
// Every component type and enumeration that templates and scenes can name.
#include "engine/scene/type_registry.h"

namespace game_app {

// Registers the types of every module; safe to call more than once.
void register_game_types(engine::TypeRegistry& types = engine::TypeRegistry::global());

}  // namespace game_app
