/*
 * Switches off the renderers found under a point when NDEBUG is defined; in other builds creation
 * does nothing to them.
 */
#include "level/areas/spawn_point.h"

#include "engine/render/renderer.h"
#include "engine/scene/type_registry.h"

namespace Games {

void SpawnPoint::on_create() {
#ifdef NDEBUG
    for (engine::Renderer* marker : get_components_in_children<engine::Renderer>(true)) marker->set_enabled(false);
#endif
}

void SpawnPoint::describe(engine::TypeBuilder<SpawnPoint>& t) { t.field("Type", &SpawnPoint::Type); }

}  // namespace Games
