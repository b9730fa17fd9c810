/*
 * Loads the scene named by `file` into the component's world; a negative result is logged and
 * creation carries on.
 */
#include "app/stand_in_loader.h"

#include "engine/base/log.h"
#include "engine/render/stand_in_scene.h"
#include "engine/scene/object.h"

namespace game_app {

void StandInLoader::on_create() {
    if (engine::load_stand_in_scene(world(), file) < 0)
        engine::log::error("[Engine] stand-in scene '" + file + "' could not be built");
}

}  // namespace game_app
