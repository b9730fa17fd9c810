#pragma once
// Registers the shop's components with the scene loader.
#include "engine/scene/type_registry.h"

namespace UI {

void register_shop_types(engine::TypeRegistry& types);

}  // namespace UI
