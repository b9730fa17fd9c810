// The driver's game-key press: down in one frame, up in the next, through the World's input.
#include <gtest/gtest.h>

#include <sstream>

#include "engine/input/input_system.h"
#include "engine/scene/world.h"
#include "engine/ui/ui_driver.h"

namespace engine::ui {
namespace {

TEST(UiDriverPress, GoesDownThenUpThroughTheWorldsInput) {
    World world;
    UiDriver driver(world);
    EXPECT_THROW(driver.press(Key::F1), DriverError);
    Input& input = attach_input(world);
    driver.press(Key::F1);
    EXPECT_TRUE(input.key_down(Key::F1));
    driver.step(1);
    EXPECT_TRUE(input.key_up(Key::F1));
    EXPECT_FALSE(input.key(Key::F1));

    std::istringstream script("press F1\npress NoSuchKey\n");
    std::ostringstream log;
    EXPECT_FALSE(driver.run_script(script, log));
    EXPECT_NE(log.str().find("line 2: unknown key NoSuchKey"), std::string::npos);
}

}  // namespace
}  // namespace engine::ui
