#pragma once
// Registers the pay menu's component types.
#include "engine/scene/type_registry.h"

namespace UI {

void register_pay_types(engine::TypeRegistry& types);

}  // namespace UI
