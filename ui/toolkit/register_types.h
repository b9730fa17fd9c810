#pragma once
// Registers the common widgets with the scene loader.
#include "engine/scene/type_registry.h"

namespace UI {

void register_toolkit_types(engine::TypeRegistry& types);

}  // namespace UI
