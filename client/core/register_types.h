#pragma once
// Registers the client, its modules, the timer service and the boot object
// with the scene loader, so that the menu scene can name them.
#include "engine/scene/type_registry.h"

namespace GameClient {

void register_client_types(engine::TypeRegistry& types);

}  // namespace GameClient
