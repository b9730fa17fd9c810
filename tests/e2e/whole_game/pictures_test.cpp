// The README's pictures come from scripted runs of the game's own --screenshot:
// each script still plays and its picture shows what it should. And the
// frame-rate run: fifty monsters on screen in a window on the offscreen driver,
// the game reporting its frames a second and its slowest frame, beside the
// same arena with one monster measured just before.
#include <gtest/gtest.h>

#include <cstdio>
#include <regex>
#include <string>

#include "engine/render/image_io.h"
#include "tests/e2e/whole_game/whole_game_support.h"
#include "tests/support/run_process.h"
#include "tests/support/test_paths.h"

namespace {

using whole_game::Script;

struct Picture {
    const char* script;
    // A colour the picture must hold, and its least share of the pixels (per mille).
    const char* what;
    bool (*colour)(const std::uint8_t* p);
    int per_mille;
};

bool Orange(const std::uint8_t* p) { return p[0] > 200 && p[1] > 120 && p[1] < 200 && p[2] < 120; }
bool Red(const std::uint8_t* p) { return p[0] > 180 && p[1] < 90 && p[2] < 90; }
bool DarkBlue(const std::uint8_t* p) { return p[2] > p[0] + 20 && p[2] < 120 && p[0] < 70; }

const Picture kPictures[] = {
    {"shot_main_menu.script", "the orange top bar and tabs", Orange, 20},
    {"shot_level_combat.script", "red monsters", Red, 2},
    {"shot_shop.script", "the orange top bar", Orange, 20},
    {"shot_result.script", "the board's dark blue", DarkBlue, 100},
};

// One test a picture: each draws every frame of its script on the software
// renderer, so they run side by side.
class ReadmePicture : public testing::TestWithParam<Picture> {};

TEST_P(ReadmePicture, IsTakenFromItsScript) {
    const Picture& picture = GetParam();
    test::TempDir data;
    const auto shot = data / "shot.png";
    const auto r = test::run_game("--headless --data-dir '" + data.path().string() + "' --script '" +
                                  Script(picture.script) + "' --seconds 0.3 --screenshot '" + shot.string() + "'");
    ASSERT_EQ(r.status, 0) << r.output;
    const auto img = engine::read_image(shot);
    ASSERT_TRUE(img);
    int hits = 0, all = 0;
    for (int y = 0; y < img->height; y += 4)
        for (int x = 0; x < img->width; x += 4, ++all) hits += picture.colour(img->at(x, y));
    EXPECT_GT(hits * 1000, all * picture.per_mille) << "too little of " << picture.what << ": " << hits << " of " << all;
}

INSTANTIATE_TEST_SUITE_P(WholeGame, ReadmePicture, testing::ValuesIn(kPictures),
                         [](const testing::TestParamInfo<Picture>& info) {
                             // "shot_main_menu.script" -> "main_menu"
                             std::string name = info.param.script;
                             name = name.substr(5, name.size() - 5 - 7);
                             return name;
                         });

// One windowed run of the HeroControl arena on the offscreen driver, in real
// time (the frames are drawn as in play): the game's frame-rate report.
struct FrameReport {
    std::string frames, per_second, slowest, update, drawing;
};

FrameReport RunArena(const char* script) {
    test::TempDir data;
    const auto r = test::run_game("--data-dir '" + data.path().string() + "' --scene HeroControl --script '" +
                                  Script(script) + "' --seconds 3");
    EXPECT_EQ(r.status, 0) << r.output;
    std::smatch m;
    const std::regex report(
        R"(\[Engine\] (\d+) frames drawn: ([0-9.]+) frames a second of drawing, slowest frame ([0-9.]+) ms; )"
        R"(a frame: ([0-9.]+) ms of update, ([0-9.]+) ms of drawing)");
    if (!std::regex_search(r.output, m, report)) {
        ADD_FAILURE() << "no frame report in:\n" << r.output;
        return {};
    }
    EXPECT_GT(std::stoi(m[1]), 0);
    return {m[1], m[2], m[3], m[4], m[5]};
}

TEST(WholeGame, FiftyMonstersOnScreenReportTheFrameRate) {
    // The arena with its own one monster first, as the baseline of the same
    // machine at the same time.
    const FrameReport alone = RunArena("crowd_0.script");
    const FrameReport crowd = RunArena("crowd_50.script");
    // The figures go to the test's log; a loaded machine makes them no failure.
    for (const auto& [what, f] : {std::pair{"1 monster (baseline)", alone}, std::pair{"50 monsters", crowd}})
        std::printf("%s: %s frames drawn, %s a second, slowest %s ms; %s ms of update and %s ms of drawing a frame\n",
                    what, f.frames.c_str(), f.per_second.c_str(), f.slowest.c_str(), f.update.c_str(),
                    f.drawing.c_str());
}

}  // namespace
