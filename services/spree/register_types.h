#pragma once
#include "engine/scene/type_registry.h"

namespace GameClient {

// The bundle service's scene components: the redeem interface and the lucky draw.
void register_spree_types(engine::TypeRegistry& types);

}  // namespace GameClient
