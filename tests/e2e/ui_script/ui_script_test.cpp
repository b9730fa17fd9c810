// Runs the executable with the UI showcase template over the Sandbox scene and a driver script, and looks at the
// picture.
#include <gtest/gtest.h>

#include <cstdlib>

#include <fstream>

#include "engine/render/image_io.h"
#include "tests/support/run_process.h"
#include "tests/support/test_paths.h"

namespace {

// Hands back the exit status alone; tests that look into the log use play_script. The test::
// prefix is needed, as the bare name would make this function call itself.
int run_game(const std::string& args) { return test::run_game("--headless --scene Sandbox " + args).status; }

// A std::string rather than a literal, so that the tests can append further arguments with +.
const std::string showcase = "--ui Sandbox/UiShowcase";

// The shipped game, headless, driven by `script` for a second past its end, in `data`.
test::ProcessResult play_script(const test::TempDir& data, const std::filesystem::path& script) {
    // The data folder belongs to the caller, so two calls with the same one act as a restart on
    // the first run's save.
    return test::run_game("--headless --data-dir " + data.path().string() + " --script " + script.string() +
                          " --seconds 1");
}

TEST(UiScript, ShowcaseScriptPassesAndTheCanvasIsDrawnOverTheScene) {
    test::TempDir dir;
    const auto shot = dir / "shot.png";
    const auto script = test::source_dir() / "tests/e2e/scenes/ui_showcase.script";
    ASSERT_EQ(run_game(showcase + " --script " + script.string() + " --screenshot " + shot.string() + " --seconds 1"),
              0);
    const auto img = engine::read_image(shot);
    ASSERT_TRUE(img);
    // The green Play button at the left, above the middle (rows count from the top).
    const std::uint8_t* play = img->at(110, 205);
    // Green has to lead both red and blue by more than 40, which a white or grey pixel can't do:
    // (60, 150, 70) passes with 150 against 100 and 110, while (255, 255, 255) fails.
    EXPECT_GT(play[1], play[0] + 40);
    EXPECT_GT(play[1], play[2] + 40);
    // The dark top bar across the top edge.
    const std::uint8_t* bar = img->at(640, 60);
    // The sum of three channels can reach 765, so the limit of 250 means an average of about 83 a
    // channel.
    EXPECT_LT(bar[0] + bar[1] + bar[2], 250);
    // The locked mode's button is drawn grey: its channels are close together.
    const std::uint8_t* locked = img->at(300, 580);
    EXPECT_LT(std::abs(int(locked[0]) - int(locked[2])), 12);
    // A black pixel would also have channels close together, so a minimum brightness is asked for
    // as well.
    EXPECT_GT(locked[0], 80);
}

TEST(UiScript, TheMainMenuScriptChecksTheScreens) {
    test::TempDir data;
    const auto script = test::source_dir() / "tests/e2e/scenes/main_menu.script";
    const auto r = play_script(data, script);
    EXPECT_EQ(r.status, 0) << r.output;
    // The counterpart of the run above: a wrong expectation must fail the run, or a passing script
    // would prove nothing.
    std::ofstream(data / "wrong.script") << "wait 2\nexpect_menu Map\n";
    const auto wrong = test::run_game("--headless --data-dir " + data.path().string() + " --script " +
                                      (data / "wrong.script").string());
    EXPECT_NE(wrong.status, 0);
    // The message ties the failure to the menu check; a run that broke for some other reason would
    // also end with a nonzero status.
    EXPECT_NE(wrong.output.find("the menu is Main, not Map"), std::string::npos) << wrong.output;
}

TEST(UiScript, TheMainMenuIsPlayedIntoALevel) {
    test::TempDir data;
    const auto script = test::source_dir() / "tests/e2e/scenes/main_menu_play.script";
    const auto r = play_script(data, script);
    EXPECT_EQ(r.status, 0) << r.output;
    // Shows that the script's way into the level went through a language switch, which the exit
    // status alone does not tell.
    EXPECT_NE(r.output.find("[UI] Language switch: the menu starts again"), std::string::npos) << r.output;
}

TEST(UiScript, TheFreeDiamondsEntryGrantsAFinishedVideoAndStartsTheCoolDown) {
    test::TempDir data;
    const auto script = test::source_dir() / "tests/e2e/scenes/main_menu_video.script";
    const auto r = play_script(data, script);
    // The grant and the cool-down are left to the script's own checks, which reach the test
    // through the exit status.
    EXPECT_EQ(r.status, 0) << r.output;
}

TEST(UiScript, TheLevelHudPausesAndContinues) {
    test::TempDir data;
    const auto script = test::source_dir() / "tests/e2e/scenes/level_pause.script";
    const auto r = play_script(data, script);
    EXPECT_EQ(r.status, 0) << r.output;
    EXPECT_NE(r.output.find("[UI] Show dialog Pause"), std::string::npos) << r.output;
}

TEST(UiScript, TheHeroDiesIsRevivedForDiamondsAndWinsTheLevel) {
    test::TempDir data;
    const auto script = test::source_dir() / "tests/e2e/scenes/level_screens.script";
    const auto r = play_script(data, script);
    EXPECT_EQ(r.status, 0) << r.output;
    EXPECT_NE(r.output.find("[UI] Show menu GameFailure"), std::string::npos) << r.output;
    // The price is checked through the log. Each of these searches starts at the beginning of the
    // output, so they show that the steps happened but not in which order.
    EXPECT_NE(r.output.find("RestartGame need diamond 30"), std::string::npos) << r.output;
    EXPECT_NE(r.output.find("[UI] Show menu ChapterOver"), std::string::npos) << r.output;
}

TEST(UiScript, Level7001IsClearedByTheHeroAiAndTheSaveFileRecordsItPassed) {
    test::TempDir data;
    const auto play = test::source_dir() / "tests/e2e/scenes/level_7001.script";
    const auto r = play_script(data, play);
    ASSERT_EQ(r.status, 0) << r.output;
    // Each step of the level in the log, in order: the trigger, the three waves of the run
    // record, each ended by the hero's kills (no test command strikes anything), the area's
    // end and the level's.
    const std::string& out = r.output;
    // The place in the log up to which the steps have been matched; next reads it and moves it
    // forward.
    std::size_t at = 0;
    const auto next = [&](const std::string& line) {
        const std::size_t found = out.find(line, at);
        EXPECT_NE(found, std::string::npos) << "missing after offset " << at << ": " << line << "\n" << out;
        // Moves past the whole match, so a repeated line needs a new occurrence: the "False" line
        // of wave 0 can't also serve for wave 1. A missing line leaves the place as it was, and
        // the steps after it are still looked for.
        if (found != std::string::npos) at = found + line.size();
    };
    next("[Test] hero at the spawn trigger of SpawnArea1");
    next("[Game] Enemy Spawn triggered");
    for (int wave = 0; wave < 3; ++wave) {
        next("[Client] Level 7001 Spawn enemy at area index 0 wave index  = " + std::to_string(wave));
        // Asked for just once, between the first wave's spawn and its end, since the log need not
        // show the hero entering the state anew for each wave.
        if (wave == 0) next("[HeroAI] State Game.AI.AttackState Enter");
        // Waves 0 and 1 must end with "False" and wave 2 with "True", so a level that ends a wave
        // early or late fails here.
        next(wave < 2 ? "[Game] Enemy Wave End Last wave == False" : "[Game] Enemy Wave End Last wave == True");
    }
    next("[Game] Area end");
    next("[Client] Level + 7001 end");
    // These two search the whole log rather than from the last step, because the lines must not
    // appear anywhere in the run.
    EXPECT_EQ(out.find("[Test] struck"), std::string::npos) << out;
    EXPECT_EQ(out.find("[Game] Game Failed"), std::string::npos) << out;
    const auto saved = test::source_dir() / "tests/e2e/scenes/level_7001_saved.script";
    // Starts the game again on the same data folder, so what the script finds has come through the
    // save file and not from the first process's memory.
    const auto again = play_script(data, saved);
    EXPECT_EQ(again.status, 0) << again.output;
}

TEST(UiScript, ABrokenCrateLeavesThePickUpOfItsRow) {
    test::TempDir data;
    const auto script = test::source_dir() / "tests/e2e/scenes/level_crate.script";
    const auto r = play_script(data, script);
    EXPECT_EQ(r.status, 0) << r.output;
    EXPECT_EQ(r.output.find("no hero row"), std::string::npos) << r.output;
}

TEST(UiScript, AFailingLineFailsTheRun) {
    test::TempDir dir;
    std::ofstream(dir / "bad.script") << "click Canvas/NoSuchButton\n";
    // Just a nonzero status is asked for here and below, as the local run_game drops the output.
    EXPECT_NE(run_game(showcase + " --script " + (dir / "bad.script").string()), 0);
    std::ofstream(dir / "covered.script") << "expect_text Canvas/TopBar/Title Something else\n";
    EXPECT_NE(run_game(showcase + " --script " + (dir / "covered.script").string()), 0);
    // The last three have no script: the option without its value, a canvas name that does not
    // exist, and a path that climbs out with "..". Each must end the run with a failure status.
    EXPECT_NE(run_game("--ui"), 0);
    EXPECT_NE(run_game("--ui Sandbox/NoSuchCanvas"), 0);
    EXPECT_NE(run_game("--ui ../outside"), 0);
}

}  // namespace
