// Every template and scene shipped in assets/ loads, and every scene builds.
#include "app/registry.h"
#include "engine/animation/animation_system.h"
#include "engine/audio/audio_system.h"
#include "engine/render/render_system.h"
#include "engine/scene/resources.h"
#include "engine/scene/scenes.h"
#include "engine/scene/template.h"
#include "engine/scene/world.h"
#include "tests/support/test_paths.h"

#include <gtest/gtest.h>

namespace {

// One world serves every template and then every scene in turn. Load errors are caught per file
// and recorded as failures, so one broken asset does not hide those after it.
TEST(Assets, EveryTemplateAndSceneLoads) {
    // Comes before any loading, because templates and scenes name their components by type.
    game_app::register_game_types();
    const auto assets = test::source_dir() / "assets";
    engine::WorldOptions options{assets};
    options.generated_root = test::build_dir() / "generated";
    engine::World world(options);
    // The resource types of the executable: clips, controllers and sounds too.
    engine::install_render_system(world, nullptr);
    engine::install_animation(world);
    engine::install_audio(world, engine::AudioDevice::Mode::Silent);
    const auto templates = world.resources().names_with_suffix(".template.json");
    for (const std::string& name : templates) {
        // Puts the asset's name into the message of any failure in this pass.
        SCOPED_TRACE(name);
        try {
            EXPECT_NE(world.resources().load_or_throw<engine::Template>(name), nullptr);
        } catch (const engine::LoadError& e) {
            ADD_FAILURE() << e.what();
        }
    }
    int scenes = 0;
    for (const auto& entry : std::filesystem::directory_iterator(assets / "scenes")) {
        const std::string file = entry.path().filename().string();
        const std::string suffix = ".scene.json";
        // The size test must come first: for a shorter name the subtraction would wrap round and
        // compare would throw. A file called just ".scene.json" is skipped too, as it leaves no
        // scene name.
        if (file.size() <= suffix.size() || file.compare(file.size() - suffix.size(), suffix.size(), suffix) != 0)
            continue;
        // "main.scene.json" has 15 characters and the suffix 11, which leaves "main".
        const std::string name = file.substr(0, file.size() - suffix.size());
        SCOPED_TRACE(name);
        ++scenes;
        try {
            world.scenes().load(name);
            EXPECT_EQ(world.scenes().active().name(), name);
            // Runs one frame at 60 per second, so the scene is also updated once and not merely
            // loaded.
            world.step(1.0f / 60.0f);
        } catch (const engine::LoadError& e) {
            ADD_FAILURE() << e.what();
        }
    }
    // Without this an empty scenes folder would pass, as the loop would check nothing.
    EXPECT_GE(scenes, 1);
}

}  // namespace
