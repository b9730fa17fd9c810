#pragma once
// Registers the in-level HUD board, its pieces and controls with the scene loader.
#include "engine/scene/type_registry.h"

namespace UI {

void register_hud_types(engine::TypeRegistry& types);

}  // namespace UI
