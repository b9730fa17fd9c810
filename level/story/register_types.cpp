/*
 * Registers the story components by name; scenes and templates look them up by these strings, so a
 * changed string must be changed in that data too.
 */
#include "level/story/register_types.h"

#include "engine/scene/type_registry.h"
#include "level/story/back_to_game.h"
#include "level/story/cg_controller.h"
#include "level/story/dark_hole.h"

namespace Games {

void register_story_types(engine::TypeRegistry& types) {
    types.add_component<DarkHole>("DarkHole");
    types.add_component<DarkHoleImage>("DarkHoleImage");
    types.add_component<DarkHoleTest>("DarkHoleTest");
    types.add_component<CGController>("CGController");
    types.add_component<BackToGame>("BackToGame");
}

}  // namespace Games
