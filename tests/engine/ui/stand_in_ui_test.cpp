/*
 * Builds UI trees from JSON, given as a file or as text, and checks the result through a UiDriver
 * or the UISystem. A good description yields a canvas whose list items can be found by path, and a
 * bad one yields null and no root canvas.
 */
#include "engine/ui/stand_in_ui.h"

#include <gtest/gtest.h>

#include "engine/base/log.h"
#include "engine/scene/world.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/ui_driver.h"
#include "engine/ui/ui_system.h"

namespace engine::ui {
namespace {

TEST(StandInUi, ShowcaseBuildsAndRepeatsItsListItems) {
    World world;
    Object* canvas = load_stand_in_ui(world, "tests/e2e/scenes/ui_showcase.json");
    ASSERT_NE(canvas, nullptr);
    UiDriver driver(world);
    driver.step(2);
    EXPECT_EQ(driver.text("Canvas/List/Content/Item11/Name"), "Level 11  第11关");
    EXPECT_NE(driver.find("Canvas/List")->get_component<ScrollRect>()->content.get(), nullptr);
    // The list is taller than its view: the last item is clipped away, so the click fails.
    EXPECT_THROW(driver.click("Canvas/List/Content/Item11"), DriverError);
}

TEST(StandInUi, MalformedDescriptionsAreLoggedAndLeaveNothing) {
    World world;
    LogCapture cap;
    // The JSON itself parses here; the unknown alignment value is what makes the build fail.
    EXPECT_EQ(build_stand_in_ui(world, "{\"nodes\": [{\"name\": \"A\", \"text\": {\"align\": \"Sideways\"}}]}"), nullptr);
    EXPECT_TRUE(cap.contains("bad alignment Sideways"));
    EXPECT_EQ(build_stand_in_ui(world, "not json"), nullptr);
    EXPECT_EQ(load_stand_in_ui(world, "no/such/file.json"), nullptr);
    // The world runs a frame before the count, so the check covers its state after an update too.
    world.step(0.016f);
    EXPECT_TRUE(UISystem::of(world).root_canvases().empty());
}

}  // namespace
}  // namespace engine::ui
