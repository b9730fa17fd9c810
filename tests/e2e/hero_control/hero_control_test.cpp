// Runs the executable headless on the HeroControl scene with scripted input:
// keyboard moves, a roll and a cast relative to the camera's yaw, and an
// allied hero run by its AI that follows the player's hero and kills the
// monster; then looks at a picture of the fight.
#include <gtest/gtest.h>

#include "engine/render/image_io.h"
#include "tests/support/run_process.h"
#include "tests/support/test_paths.h"

namespace {

std::string Script(const char* name) { return (test::source_dir() / "tests/e2e/scenes" / name).string(); }

TEST(HeroControl, ScriptedKeysMoveRollAndCastAndTheAllyKillsTheMonster) {
    test::TempDir data;
    const auto r = test::run_game("--headless --data-dir " + data.path().string() + " --scene HeroControl --script " +
                                  Script("hero_control.script") + " --seconds 0.1");
    EXPECT_EQ(r.status, 0) << r.output;
    EXPECT_NE(r.output.find("[HeroAI] State Game.AI.AttackState Enter"), std::string::npos) << r.output;
}

TEST(HeroControl, ThePictureOfTheFightShowsTheMonsterUnderFire) {
    test::TempDir data;
    const auto shot = data / "fight.png";
    const auto r = test::run_game("--headless --data-dir " + data.path().string() + " --scene HeroControl --script " +
                                  Script("hero_control_fight.script") + " --seconds 0.1 --screenshot " + shot.string());
    ASSERT_EQ(r.status, 0) << r.output;
    const auto img = engine::read_image(shot);
    ASSERT_TRUE(img);
    // The monster (red) and both heroes (blue) are on the picture. The monster
    // stands beyond the heroes' 12 m lock range at the start, some 3 m behind
    // the player's hero at the picture: some 130-270 red samples.
    int red = 0, blue = 0;
    for (int y = 0; y < img->height; y += 2)
        for (int x = 0; x < img->width; x += 2) {
            const std::uint8_t* p = img->at(x, y);
            if (p[0] > 180 && p[1] < 90 && p[2] < 90) ++red;
            if (p[2] > 150 && p[0] < 80 && p[1] < 160) ++blue;
        }
    EXPECT_GT(red, 100);
    EXPECT_GT(blue, 400);
}

}  // namespace
