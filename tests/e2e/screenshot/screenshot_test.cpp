// Runs the real executable for a screenshot and looks at the picture.
#include <gtest/gtest.h>

#include <set>

#include "engine/render/image_io.h"
#include "tests/support/run_process.h"
#include "tests/support/test_paths.h"

namespace {

int run_game(const std::string& args) { return test::run_game("--scene Sandbox " + args).status; }

TEST(Screenshot, WritesTheLastFrameOfThePrimitivesScene) {
    test::TempDir dir;
    const auto file = dir / "shot.png";
    ASSERT_EQ(run_game("--headless --screenshot " + file.string() + " --seconds 0.5"), 0);
    const auto img = engine::read_image(file);
    ASSERT_TRUE(img);
    EXPECT_EQ(img->width, 1280);
    EXPECT_EQ(img->height, 720);
    // Background at the top, the floor at the bottom, and the palette's colours between.
    const std::uint8_t* top = img->at(640, 5);
    const std::uint8_t* bottom = img->at(640, 600);
    EXPECT_LT(top[0] + top[1] + top[2], 200);
    EXPECT_GT(bottom[0] + bottom[1] + bottom[2], 450);
    std::set<std::uint32_t> colours;
    for (int y = 0; y < img->height; y += 8)
        for (int x = 0; x < img->width; x += 8) {
            const std::uint8_t* p = img->at(x, y);
            colours.insert((p[0] >> 4) << 8 | (p[1] >> 4) << 4 | (p[2] >> 4));
        }
    EXPECT_GT(colours.size(), 20u);
    bool blue_hero = false;
    for (int y = 250; y < 450 && !blue_hero; ++y)
        for (int x = 400; x < 560; ++x) {
            const std::uint8_t* p = img->at(x, y);
            if (p[2] > 150 && p[0] < 80) blue_hero = true;
        }
    EXPECT_TRUE(blue_hero);
}

TEST(Screenshot, TheArenaShowsItsCharactersWithTheirBars) {
    test::TempDir dir;
    const auto file = dir / "arena.png";
    ASSERT_EQ(test::run_game("--scene Arena --headless --screenshot " + file.string() + " --seconds 1").status, 0);
    const auto img = engine::read_image(file);
    ASSERT_TRUE(img);
    // The hero's green bar, the enemies' red bars (the bars' own flat colours) and the blue hero.
    int green = 0, red = 0, blue = 0;
    for (int y = 0; y < img->height; ++y)
        for (int x = 0; x < img->width; ++x) {
            const std::uint8_t* p = img->at(x, y);
            if (p[0] < 70 && p[1] > 180 && p[2] > 90 && p[2] < 140) ++green;
            if (p[0] > 220 && p[1] > 60 && p[1] < 90 && p[2] > 45 && p[2] < 75) ++red;
            if (p[2] > 150 && p[0] < 80 && p[1] < 170) ++blue;
        }
    EXPECT_GT(green, 300);  // one bar of about 73 x 9 pixels
    EXPECT_GT(red, 5 * 300);
    EXPECT_GT(blue, 500);
}

TEST(Screenshot, BadOptionsFail) {
    EXPECT_NE(run_game("--headless --screenshot"), 0);
    EXPECT_NE(run_game("--headless --screenshot x.png --seconds soon"), 0);
}

}  // namespace
