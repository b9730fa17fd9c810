#pragma once
// Registers the screen stack, the UI roots and the scene-flow components with the scene loader.
#include "engine/scene/type_registry.h"

namespace UI {

void register_stack_types(engine::TypeRegistry& types);

}  // namespace UI
