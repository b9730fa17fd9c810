#pragma once
// Registers the showcase components with the scene loader.
#include "engine/scene/type_registry.h"

namespace UI {

void register_showcase_types(engine::TypeRegistry& types);

}  // namespace UI
