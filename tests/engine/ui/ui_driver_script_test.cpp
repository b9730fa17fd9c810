// Script lines the driver refuses, each reported with its line number.
#include <gtest/gtest.h>

#include <sstream>

#include "engine/scene/world.h"
#include "engine/ui/ui_driver.h"

namespace engine::ui {
namespace {

// Each case pairs a bad script line with the message it must produce. Words that are not numbers,
// missing values and numbers out of range are refused alike, and the run returns false.
TEST(UiDriverScript, BadNumbersAreRefusedWithTheirLineNumber) {
    const struct {
        const char* line;
        const char* message;
    } cases[] = {
        {"wait abc", "line 3: wait needs a number, got 'abc'"},
        {"wait", "line 3: wait needs a number, got ''"},
        {"wait 0x10", "line 3: wait needs a number, got '0x10'"},
        {"wait -1", "line 3: wait needs seconds from 0 to 3600"},
        {"step -5", "line 3: step needs a whole number of frames from 1 to 216000, got '-5'"},
        {"step 2.5", "line 3: step needs a whole number of frames from 1 to 216000, got '2.5'"},
        {"step 999999999", "line 3: step needs a whole number of frames from 1 to 216000"},
        {"drag Canvas/Button ten 5", "line 3: drag needs a number, got 'ten'"},
        {"scroll Canvas/List", "line 3: scroll needs a number, got ''"},
    };
    for (const auto& c : cases) {
        World world;
        UiDriver driver(world);
        // The comment and the good step come first, so the tested line is the third; comment lines
        // count towards the number.
        std::istringstream script(std::string("# a comment\nstep 2\n") + c.line + "\nstep\n");
        std::ostringstream log;
        EXPECT_FALSE(driver.run_script(script, log)) << c.line;
        // A substring match leaves room for other log output around the message.
        EXPECT_NE(log.str().find(c.message), std::string::npos) << c.line << "\n" << log.str();
    }
}

TEST(UiDriverScript, GoodNumbersRunTheirFrames) {
    World world;
    UiDriver driver(world);
    // A bare step runs one frame. The wait of 0.05 seconds takes 3 frames, which is 60 frames a
    // second.
    std::istringstream script("step\nstep 3\nwait 0.05\n");
    std::ostringstream log;
    EXPECT_TRUE(driver.run_script(script, log)) << log.str();
    // step 1 + step 3 + wait 3 frames, each line followed by one more frame.
    EXPECT_EQ(world.time().frame_count(), 1u + 1 + 3 + 1 + 3 + 1);
}

}  // namespace
}  // namespace engine::ui
