#pragma once
// Registers the menu components with the scene loader.
#include "engine/scene/type_registry.h"

namespace UI {

void register_menu_types(engine::TypeRegistry& types);

}  // namespace UI
