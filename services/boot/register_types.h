#pragma once
#include "engine/scene/type_registry.h"

namespace Update {

// The boot object's components and enumerations, by the names scenes use.
void register_boot_types(engine::TypeRegistry& types);

}  // namespace Update
