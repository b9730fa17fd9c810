#include "level/areas/spawn_point.h"

#include "engine/scene/type_registry.h"

namespace Games {

void SpawnPoint::describe(engine::TypeBuilder<SpawnPoint>& t) { t.field("Type", &SpawnPoint::Type); }

}  // namespace Games
