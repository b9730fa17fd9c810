#pragma once
// Registers the reward screens' component types.
#include "engine/scene/type_registry.h"

namespace UI {

void register_reward_types(engine::TypeRegistry& types);

}  // namespace UI
