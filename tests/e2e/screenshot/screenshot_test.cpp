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

TEST(Screenshot, BadOptionsFail) {
    EXPECT_NE(run_game("--headless --screenshot"), 0);
    EXPECT_NE(run_game("--headless --screenshot x.png --seconds soon"), 0);
}

}  // namespace
