/*
 * Checks that a UI node stays where the main camera sees a world object, and that it hides when
 * that object is behind the camera. The follower works during a frame, so each test moves things,
 * steps the driver once and then reads the node.
 */
#include "engine/ui/world_follower.h"

#include <gtest/gtest.h>

#include "engine/render/camera.h"
#include "engine/render/render_system.h"
#include "tests/engine/ui/ui_fixture.h"

namespace engine::ui {
namespace {

class Follower : public testing_support::UiTest {
protected:
    Follower() {
        // The render system and the UI must agree on the screen size, or the projected points
        // could not be compared with node positions.
        install_render_system(world, nullptr).set_screen_size(1920, 1080);
        Object& cam = world.create_object("Camera");
        cam.set_tag("MainCamera");
        camera = &cam.add_component<Camera>();
        // The camera looks along +z from z = -10, so a target at -20 is behind it and one at 5 in
        // front.
        cam.transform().set_position({0, 0, -10});
    }
    Camera* camera = nullptr;
};

TEST_F(Follower, BarSitsWhereTheMainCameraSeesItsTarget) {
    Object& hero = world.create_object("Hero");
    hero.transform().set_position({2, 1, 0});
    Object& bar = panel("Bar", {0, 0}, {100, 12});
    auto& f = bar.add_component<WorldFollower>();
    f.target = Handle<Transform>(&hero.transform());
    f.world_offset = {0, 1, 0};
    driver.step(1);
    // The target at (2, 1, 0) plus the offset (0, 1, 0) gives this point.
    const Vector3 expect = camera->world_to_screen_point({2, 2, 0});
    const Vector3 got = rect_transform_of(bar)->position();
    EXPECT_NEAR(got.x, expect.x, 1e-3);
    EXPECT_NEAR(got.y, expect.y, 1e-3);
    // The projected depth must not leak into the node's z.
    EXPECT_EQ(rect_transform_of(bar)->local_position().z, 0);
    EXPECT_GT(expect.x, 960);  // right of centre
    // Behind the camera the bar hides; back in front it shows again.
    hero.transform().set_position({0, 0, -20});
    driver.step(1);
    EXPECT_FALSE(bar.get_component<Image>()->enabled());
    hero.transform().set_position({0, 0, 5});
    driver.step(1);
    EXPECT_TRUE(bar.get_component<Image>()->enabled());
}

TEST_F(Follower, PlacingWithoutAMainCameraDoesNothing) {
    camera->object().destroy();
    // Steps a frame so that the destroyed camera is gone before placing is tried.
    driver.step(1);
    Object& item = node("Text", {5, 5}, {10, 10});
    EXPECT_FALSE(WorldFollower::place(*rect_transform_of(item), {0, 0, 0}));
    // A failed placement leaves the node where it was.
    EXPECT_EQ(rect_transform_of(item)->anchored_position(), Vector2(5, 5));
}

}  // namespace
}  // namespace engine::ui
