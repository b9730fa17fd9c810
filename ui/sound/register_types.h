#pragma once
// Registers the sound controller and its widgets with the scene loader.
#include "engine/scene/type_registry.h"

namespace UI {

void register_sound_types(engine::TypeRegistry& types);

}  // namespace UI
