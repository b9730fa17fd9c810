/*
 * Adds the developer components to the type registry, each under a text name that equals its class
 * name.
 */
#include "level/modes/register_types.h"

#include "engine/scene/type_registry.h"
#include "level/modes/dev_starts.h"
#include "level/modes/show_fps.h"

namespace Games {

void register_mode_types(engine::TypeRegistry& types) {
    types.add_component<GameTest>("GameTest");
    types.add_component<LevelTest>("LevelTest");
    types.add_component<APITest>("APITest");
    types.add_component<ShowFPS>("ShowFPS");
}

}  // namespace Games
