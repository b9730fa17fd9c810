#pragma once
#include "engine/scene/type_registry.h"

// The web request pumps, the batching queue and its cipher component.
void register_web_types(engine::TypeRegistry& types);
