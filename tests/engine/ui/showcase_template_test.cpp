// The shipped UI showcase template: every widget kind, built from data.
#include <gtest/gtest.h>

#include "engine/scene/template.h"
#include "engine/scene/type_registry.h"
#include "engine/scene/world.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/slider.h"
#include "engine/ui/ui_driver.h"
#include "engine/ui/ui_system.h"
#include "engine/ui/ui_types.h"
#include "tests/support/test_paths.h"

namespace engine::ui {
namespace {

TEST(ShowcaseTemplate, BuildsItsListAndWidgetsAndIsDrawnWithoutAskingForTheUi) {
    register_ui_types(TypeRegistry::global());
    World world{WorldOptions{test::source_dir() / "assets"}};
    const auto showcase = world.resources().load_or_throw<Template>("Sandbox/UiShowcase");
    ASSERT_NE(showcase, nullptr);
    world.instantiate(*showcase);
    ASSERT_NE(world.find_service<UISystem>(), nullptr) << "a canvas brings the UI system";
    EXPECT_EQ(UISystem::of(world).root_canvases().size(), 1u);

    UiDriver driver(world);
    driver.step(2);
    EXPECT_EQ(driver.text("Canvas/List/Content/Item11/Name"), "Level 11  第11关");
    EXPECT_EQ(driver.find("Canvas/List")->get_component<ScrollRect>()->content.get(),
              rect_transform_of(*driver.find("Canvas/List/Content")));
    EXPECT_EQ(driver.find("Canvas/Volume")->get_component<Slider>()->value(), 6);
    // The list is taller than its view: the last item is clipped away, so the click fails.
    EXPECT_THROW(driver.click("Canvas/List/Content/Item11"), DriverError);
    driver.click("Canvas/List/Content/Item1");
}

}  // namespace
}  // namespace engine::ui
