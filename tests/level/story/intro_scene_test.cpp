// The shipped intro cut-scene: its three shots take turns and its end comes
// once all have been held.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/registry.h"
#include "engine/audio/audio_system.h"
#include "engine/render/camera.h"
#include "engine/render/render_system.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "engine/scene/scenes.h"
#include "engine/scene/world.h"
#include "level/motion/scene_helpers.h"
#include "level/story/cg_controller.h"
#include "menus/main/menu_scenery.h"
#include "tests/support/test_paths.h"
#include "ui/stack/scene_flow.h"

namespace {

TEST(IntroScene, TheShotsTakeTurnsAndTheSceneEnds) {
    game_app::register_game_types();
    engine::WorldOptions options{test::source_dir() / "assets"};
    options.generated_root = test::build_dir() / "generated";
    engine::World world(options);
    engine::install_render_system(world, nullptr);
    engine::install_audio(world, engine::AudioDevice::Mode::Silent);
    world.scenes().load("IntroCG");
    world.step(1.0f / 60.0f);
    const auto active = [&] {
        std::vector<std::string> out;
        for (const char* shot : {"Shot0", "Shot1", "Shot2"})
            if (engine::Object* o = world.find(std::string("Cameras/") + shot); o && o->active_self()) out.push_back(shot);
        return out;
    };
    const auto run = [&](float seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60); ++i) world.step(1.0f / 60.0f);
    };
    ASSERT_EQ(world.find_components<Games::CGController>().size(), 1u);
    EXPECT_EQ(active(), std::vector<std::string>{"Shot0"});
    run(3.2f);
    EXPECT_EQ(active(), std::vector<std::string>{"Shot1"});
    run(3.0f);
    EXPECT_EQ(active(), std::vector<std::string>{"Shot2"});
    const auto delays = world.find_components<Games::ActiveDelay>();
    ASSERT_EQ(delays.size(), 1u);
    engine::Object* end = delays[0]->DelayGo.get();
    ASSERT_NE(end, nullptr);
    EXPECT_EQ(end->name(), "End");
    EXPECT_FALSE(end->active_self());
    // The end comes after the last shot: without a client there is no first
    // play to start, so it goes on to the transit scene, whose start lets the
    // loading screen finish.
    run(3.5f);
    EXPECT_FALSE(end->active_self());
    EXPECT_EQ(active(), std::vector<std::string>{"Shot2"});
    EXPECT_EQ(world.scenes().active().name(), "IntroCG");
    run(0.5f);
    EXPECT_EQ(world.scenes().active().name(), "EmptyScene");
    EXPECT_EQ(world.find_components<UI::EmptyScene>().size(), 1u);
    // The menus come back over the menus' scenery: its camera and the stand
    // with the main hero, as in the menu scene.
    EXPECT_EQ(world.find_components<UI::MenuHero>().size(), 1u);
    EXPECT_EQ(world.find_components<UI::MenuBackGroundCamera>().size(), 1u);
}

}  // namespace
