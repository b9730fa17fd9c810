#pragma once
// Registers the UI roots, their containers and the dialog animations with the scene loader.
#include "engine/scene/type_registry.h"

namespace UI {

void register_root_types(engine::TypeRegistry& types);

}  // namespace UI
