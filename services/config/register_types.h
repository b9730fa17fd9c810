#pragma once
// The scene components of the configuration services: the analytics facade and
// the two empty managers that scenes may carry.
#include "engine/scene/type_registry.h"

namespace GameClient {

void register_config_types(engine::TypeRegistry& types);

}  // namespace GameClient
