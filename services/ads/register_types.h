#pragma once
// The scene components of the advertisement services: the video cool-down and the daily limits.
#include "engine/scene/type_registry.h"

namespace GameClient {

void register_ads_types(engine::TypeRegistry& types);

}  // namespace GameClient
