#pragma once
// Registers the failure, revive, result and pause boards and the level buttons.
#include "engine/scene/type_registry.h"

namespace UI {

void register_board_types(engine::TypeRegistry& types);

}  // namespace UI
