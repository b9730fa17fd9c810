/*
 * Writes animation files into a temporary resources folder and loads them through a World,
 * covering the way from a JSON file to a named resource and on to components built from templates.
 * The fixture writes the common files and then installs animation support in the world; tests add
 * further files where they need them. A resource is asked for without its suffix, as Hero/base for
 * Hero/base.controller.json.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/animation/animation_system.h"
#include "engine/animation/animator.h"
#include "engine/animation/clip_player.h"
#include "engine/base/log.h"
#include "engine/scene/template.h"
#include "engine/scene/world.h"
#include "tests/support/test_paths.h"

namespace engine {
namespace {

class AnimationAssets : public ::testing::Test {
protected:
    AnimationAssets() {
        // The states name the clips stand0 and run0. The override below replaces run0 alone and no
        // file provides stand0; the missing-clip warning checked later rests on that gap.
        write("Hero/base.controller.json", R"({
          "parameters": [{"name": "run", "type": "bool"}],
          "layers": [{"default": "idle",
            "states": [{"name": "idle", "clip": "stand0"}, {"name": "run", "clip": "run0"}],
            "transitions": [{"from": "idle", "to": "run", "conditions": [{"parameter": "run", "mode": "if"}]}]}]})");
        write("Hero/hero01_run.clip.json", R"({"length": 0.5, "loop": true})");
        write("Hero/hero01.override.json", R"({"controller": "Hero/base", "clips": {"run0": "Hero/hero01_run"}})");
        write("Door/open.clip.json", R"({"length": 1, "tracks": [{"path": "Wing", "property": "rotation",
                                          "keys": [[0, 0, 0, 0], [1, 0, 90, 0]]}]})");
        write("Door/close.clip.json", R"({"length": 1, "tracks": [{"path": "Wing", "property": "rotation",
                                           "keys": [[0, 0, 90, 0], [1, 0, 0, 0]]}]})");
        install_animation(world);
    }

    void write(const std::string& name, const std::string& text) {
        test::write_file(dir.path() / "resources" / name, text);
    }
    // A template that cannot be loaded throws here, so the dereference never meets a null pointer.
    Object& instantiate(const std::string& name) {
        return world.instantiate(*world.resources().load_or_throw<Template>(name));
    }

    // Must stay above world, which is built from its path. Destruction runs the other way, so the
    // folder outlives the world.
    test::TempDir dir;
    World world{WorldOptions{dir.path()}};
};

TEST_F(AnimationAssets, ClipsAndControllersAreNamedResources) {
    auto clip = world.resources().load<AnimationClip>("Door/open");
    ASSERT_NE(clip, nullptr);
    // The clip's name is the last part of the path, while resource_name keeps all of it.
    EXPECT_EQ(clip->name(), "open");
    EXPECT_EQ(clip->resource_name(), "Door/open");
    auto over = world.resources().load<OverrideController>("Hero/hero01");
    ASSERT_NE(over, nullptr);
    // Equal pointers mean that a resource is shared: the override's base and a direct load give
    // the same object.
    EXPECT_EQ(over->base(), world.resources().load<AnimatorController>("Hero/base"));
    EXPECT_EQ(over->get("run0"), world.resources().load<AnimationClip>("Hero/hero01_run"));
}

TEST_F(AnimationAssets, BrokenFilesNameTheFile) {
    write("Broken.controller.json", R"({"layers": [{"states": [{"name": "a"}], "default": "b"}]})");
    LogCapture cap;
    EXPECT_EQ(world.resources().load<AnimatorController>("Broken"), nullptr);
    EXPECT_TRUE(cap.contains("Broken.controller.json"));
    EXPECT_TRUE(cap.contains("default state 'b' does not exist"));
}

TEST_F(AnimationAssets, TemplatesGiveAnimatorsTheirControllers) {
    write("Hero.template.json", R"({"name": "Hero", "components": [
      {"type": "Animator", "override_controller": "Hero/hero01", "speed": 2, "update_mode": "UnscaledTime"}]})");
    LogCapture cap;
    Object& hero = instantiate("Hero");
    auto* animator = hero.get_component<Animator>();
    ASSERT_NE(animator, nullptr);
    EXPECT_FLOAT_EQ(animator->speed(), 2.0f);
    EXPECT_EQ(animator->update_mode(), Animator::UpdateMode::UnscaledTime);
    animator->set_bool("run", true);
    // The first step goes from idle into run at clip time 0. The second alone moves the run clip,
    // which is why 0.1 s and not 0.2 s counts below.
    world.step(0.1f);
    world.step(0.1f);
    EXPECT_EQ(animator->current_state_name(), "run");
    EXPECT_FLOAT_EQ(animator->current_state_length(), 0.5f);  // the hero's own clip
    EXPECT_NEAR(animator->normalized_time(), 0.4, 1e-4);      // 0.1 s at speed 2 of 0.5 s
    EXPECT_EQ(cap.count("clip 'stand0' of controller 'Hero/base' not found"), 1u);
    instantiate("Hero");
    EXPECT_EQ(cap.count("clip 'stand0' of controller 'Hero/base' not found"), 1u);  // once for all animators
}

TEST_F(AnimationAssets, TemplatesGiveClipPlayersTheirClips) {
    // The clips are listed by resource name, but default_clip and play use the clip's short name.
    write("Door.template.json", R"({"name": "Door", "components": [
      {"type": "ClipPlayer", "clips": ["Door/open", "Door/close"], "default_clip": "close"}],
      "children": [{"name": "Wing"}]})");
    Object& door = instantiate("Door");
    auto* player = door.get_component<ClipPlayer>();
    ASSERT_NE(player, nullptr);
    EXPECT_EQ(player->clip_count(), 2u);
    EXPECT_TRUE(player->is_playing("close"));  // played automatically
    ASSERT_TRUE(player->play("open"));
    // Five steps of 0.1 s reach the middle of the 1 s clip, where a turn from 0 to 90 degrees
    // stands at 45.
    for (int i = 0; i < 5; ++i) world.step(0.1f);
    EXPECT_NEAR(door.find("Wing")->transform().local_euler_angles().y, 45.0f, 1e-2);
}

}  // namespace
}  // namespace engine
