#pragma once
// Builds a stand-in scene of primitives (engine/render/stand_in_scene.h) when
// created, so that scene files can show something until game content exists.
#include "engine/scene/component.h"
#include "engine/scene/type_registry.h"

#include <string>

namespace game_app {

class StandInLoader : public engine::Component {
public:
    // Path of the stand-in JSON file, relative to the working folder.
    std::string file;

    static void describe(engine::TypeBuilder<StandInLoader>& t) { t.field("file", &StandInLoader::file); }

protected:
    void on_create() override;
};

}  // namespace game_app
