// The scene flow around the levels and the stories, on the real game,
// headless: out of a level through the transit scene, the click guide's
// spotlight.
#include <fstream>
#include <string>

#include <gtest/gtest.h>

#include "engine/render/image_io.h"
#include "tests/e2e/e2e_save.h"
#include "tests/support/run_process.h"
#include "tests/support/test_paths.h"

namespace {

using test::PrepareSave;
using test::ReadSave;
using Json = nlohmann::ordered_json;

// The path comes back as a string because the callers splice it straight into the command line.
std::string Script(const std::string& name) { return (test::source_dir() / "tests/e2e/story" / name).string(); }

// Adds the first three channels, so the result runs from 0 to 765. The spotlight test limits a
// darkened pixel to six tenths of its earlier value plus 3: a pixel at 300 must fall below 300 * 6
// / 10 + 3 = 183, and the 3 lets a pixel that was black already, 0 against 0, pass.
int Brightness(const engine::Image& img, int x, int y) {
    const std::uint8_t* p = img.at(x, y);
    return p[0] + p[1] + p[2];
}

TEST(StoryRun, LeavingALevelGoesThroughTheTransitSceneBackToTheMenus) {
    test::TempDir data;
    const auto run = test::run_game("--headless --data-dir " + data.path().string() + " --script " +
                                    Script("leave_level.script") + " --seconds 1");
    ASSERT_EQ(run.status, 0) << run.output;
    EXPECT_NE(run.output.find("[Engine] scene 'EmptyScene' loaded"), std::string::npos) << run.output;
    // The exit status and the loaded scene don't rule out a failed load elsewhere on the way, so
    // the log is searched for that too.
    EXPECT_EQ(run.output.find("no scene named"), std::string::npos) << run.output;
}

TEST(StoryRun, TheClickGuidesSpotlightDarkensAllButTheRing) {
    test::TempDir data;
    const auto shot = data / "guide.png";
    const auto run = test::run_game("--headless --data-dir " + data.path().string() + " --script " +
                                    Script("click_guide.script") + " --screenshot " + shot.string() + " --seconds 1");
    ASSERT_EQ(run.status, 0) << run.output;
    const auto img = engine::read_image(shot);
    ASSERT_TRUE(img);
    // The pixel positions below are worked out for this width; at another size they would land on
    // other parts of the screen.
    ASSERT_EQ(img->width, 1280);
    // The ring: 160 canvas units at (300, -200) from the centre, the canvas
    // scaled 720/1080: centre (840, 493) in image rows from the top, 107 pixels wide.
    const auto shotWithout = data / "menu.png";
    // The baseline picture: a script that just waits, run on the same data folder, so that the
    // same pixels can be compared with and without the guide.
    test::write_file(data / "plain.script", "wait 2\nwait 0.5\n");
    const auto menu = test::run_game("--headless --data-dir " + data.path().string() + " --script " +
                                     (data / "plain.script").string() + " --screenshot " + shotWithout.string() +
                                     " --seconds 1");
    ASSERT_EQ(menu.status, 0) << menu.output;
    const auto before = engine::read_image(shotWithout);
    ASSERT_TRUE(before);
    // Away from the ring the screen is darker than without the guide; inside the
    // window's corner (outside the round ring) it is as bright as before.
    for (const auto& [x, y] : {std::pair{100, 100}, std::pair{640, 620}, std::pair{200, 340}, std::pair{1000, 40}})
        EXPECT_LT(Brightness(*img, x, y), Brightness(*before, x, y) * 6 / 10 + 3) << x << "," << y;
    // The point lies 50 pixels left of and 50 above the centre (840, 493), about 71 away. That is
    // outside the ring's radius of about 53 but inside the square around it, so a dark corner here
    // would show the window's shape being wrong.
    EXPECT_NEAR(Brightness(*img, 790, 443), Brightness(*before, 790, 443), 12);
}

TEST(StoryRun, Level7011sBossIntroductionPlaysToTheEndAndPlayGoesOn) {
    test::TempDir data;
    // The save has to be in place before the launch. PlayFirstTime is false so that the new
    // player's intro does not come before the level.
    PrepareSave(data, [](Json& save) {
        save["Player"]["SavePoint"]["CurrentLevelID"] = 7011;
        save["Player"]["PlayFirstTime"] = false;
    });
    const auto run = test::run_game("--headless --data-dir " + data.path().string() + " --script " +
                                    Script("boss_intro_7011.script") + " --seconds 1");
    ASSERT_EQ(run.status, 0) << run.output;
    // The introduction's steps in order, then the level mode's own follow-up.
    std::size_t at = 0;
    for (const char* line : {"[Game] Story on event Game_Boss_PostSpawned", "[UI] Show menu None",
                             "[UI] Show menu BossShow", "[UI] Show menu Game", "Arrive ShowPoint : BossLevelStart"}) {
        // The search resumes at the last match, not after it. That keeps the order because the
        // four texts differ; the same text listed twice in a row would be satisfied by one log
        // line.
        at = run.output.find(line, at);
        ASSERT_NE(at, std::string::npos) << line << "\n" << run.output;
    }
}

// Counts matches that may overlap, since each search starts one character after the last match:
// "aa" is found twice in "aaa". The part must not be empty, or the count would be the text's
// length plus one.
int Count(const std::string& text, const std::string& part) {
    int n = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
    return n;
}

TEST(StoryRun, ANewPlayersFirstLaunchPlaysTheIntroIntoLevel7001) {
    test::TempDir data;
    const auto run = test::run_game("--headless --data-dir " + data.path().string() + " --script " +
                                    Script("intro_first_play.script") + " --seconds 1");
    ASSERT_EQ(run.status, 0) << run.output;
    // The flag is read once the process has ended, from the file that the second launch starts
    // with.
    EXPECT_FALSE(ReadSave(data / "GameCache")["Player"]["PlayFirstTime"].get<bool>());
    // Seen once: a later launch goes straight into the level.
    std::ofstream(data / "again.script") << "wait 2\nclick UI/MenuRoot/MainBoard/Panels/Adventure/Start\nwait 1\n"
                                            "expect_menu Game\nwait 6\nexpect_scene Level1001\n";
    // Uses the same data folder as the first launch; a fresh one would make this a new player
    // again.
    const auto again = test::run_game("--headless --data-dir " + data.path().string() + " --script " +
                                      (data / "again.script").string() + " --seconds 1");
    ASSERT_EQ(again.status, 0) << again.output;
    EXPECT_EQ(again.output.find("scene 'IntroCG' loaded"), std::string::npos) << again.output;
}

TEST(StoryRun, TheIntrosSkipEntersLevel7001Once) {
    test::TempDir data;
    const auto run = test::run_game("--headless --data-dir " + data.path().string() + " --script " +
                                    Script("intro_skip.script") + " --seconds 1");
    ASSERT_EQ(run.status, 0) << run.output;
    // Zero would mean that the skip never reached the level, two that the level was loaded again
    // after the skip.
    EXPECT_EQ(Count(run.output, "scene 'Level1001' loaded"), 1) << run.output;
}

}  // namespace
