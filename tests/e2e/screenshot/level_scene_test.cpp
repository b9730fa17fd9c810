// The first level scene in the real executable: it runs headless, and its
// picture from the game camera shows the lit floor between darker walls and
// the bright threshold of the door to the next area.
#include <gtest/gtest.h>

#include "engine/render/image_io.h"
#include "tests/support/run_process.h"
#include "tests/support/test_paths.h"

namespace {

TEST(LevelScene, Level1001RunsHeadlessForThreeSeconds) {
    const auto r = test::run_game("--scene Level1001 --headless --seconds 3");
    EXPECT_EQ(r.status, 0);
    EXPECT_NE(r.output.find("scene 'Level1001' loaded"), std::string::npos);
}

TEST(LevelScene, Level1001ShowsItsFloorWallsAndDoor) {
    test::TempDir dir;
    const auto file = dir / "level.png";
    ASSERT_EQ(test::run_game("--scene Level1001 --headless --screenshot " + file.string() + " --seconds 1").status, 0);
    const auto img = engine::read_image(file);
    ASSERT_TRUE(img);
    auto brightness = [&](int x, int y) {
        const std::uint8_t* p = img->at(x, y);
        return p[0] + p[1] + p[2];
    };
    // The warm stone floor in the middle, lit brighter than the walls at the sides.
    const std::uint8_t* floor = img->at(640, 450);
    EXPECT_GT(floor[0], floor[2]);
    EXPECT_GT(brightness(640, 450), 300);
    EXPECT_LT(brightness(20, 300), brightness(640, 450) - 100);
    EXPECT_LT(brightness(1260, 300), brightness(640, 450) - 100);
    // The door's threshold ahead, in the upper middle.
    int door = 0;
    for (int y = 0; y < img->height / 3; ++y)
        for (int x = img->width / 3; x < 2 * img->width / 3; ++x) {
            const std::uint8_t* p = img->at(x, y);
            if (p[0] > 200 && p[1] > 140 && p[2] < 140) ++door;
        }
    EXPECT_GT(door, 1000);
}

}  // namespace
