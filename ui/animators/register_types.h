#pragma once
// Registers the small animators with the scene loader.
#include "engine/scene/type_registry.h"

namespace UI {

void register_animator_types(engine::TypeRegistry& types);

}  // namespace UI
