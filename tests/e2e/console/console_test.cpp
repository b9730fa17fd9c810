// Runs the real executable in a window, presses F1 and looks at the picture:
// with the console on, its menu and backdrop are drawn; with it off, F1 does nothing.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/render/image_io.h"
#include "tests/support/run_process.h"
#include "tests/support/test_paths.h"

namespace {

std::optional<engine::Image> shot(const test::TempDir& dir, const std::string& name, const std::string& options) {
    const auto file = dir / (name + ".png");
    const auto script = test::source_dir() / "tests/e2e/console/open_console.script";
    const auto run = test::run_game("--scene Sandbox " + options + " --script " + script.string() + " --screenshot " +
                                    file.string() + " --seconds 0.5");
    if (run.status != 0) return std::nullopt;
    return engine::read_image(file);
}

int brightness(const engine::Image& img, int x, int y) {
    const std::uint8_t* p = img.at(x, y);
    return p[0] + p[1] + p[2];
}

TEST(Console, F1DrawsTheMenuOverADarkBackdropOnlyWhenSwitchedOn) {
    test::TempDir dir;
    const auto on = shot(dir, "on", "--console");
    const auto off = shot(dir, "off", "--no-console");
    ASSERT_TRUE(on);
    ASSERT_TRUE(off);
    ASSERT_EQ(on->width, off->width);
    ASSERT_EQ(on->height, off->height);

    // The menu's column at the left edge (90 of 600 design units at 720 pixels
    // high: 108 pixels): its entry buttons are blue.
    int changed = 0, blue = 0, total = 0;
    for (int y = 30; y < 220; y += 2)
        for (int x = 10; x < 100; x += 2) {
            ++total;
            const std::uint8_t* a = on->at(x, y);
            const std::uint8_t* b = off->at(x, y);
            if (std::abs(a[0] - b[0]) + std::abs(a[1] - b[1]) + std::abs(a[2] - b[2]) > 30) ++changed;
            if (a[2] > a[0] + 40) ++blue;
        }
    EXPECT_GT(changed, total / 2);
    EXPECT_GT(blue, total / 3);
    // The backdrop darkens the floor to the right of the menu.
    EXPECT_LT(brightness(*on, 640, 600) * 2, brightness(*off, 640, 600));
}

}  // namespace
