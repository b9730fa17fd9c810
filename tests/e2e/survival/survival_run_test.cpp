// A survival run of the real game, headless: from the main menu into the
// first survival map, where the run starts in one of the arena's areas; the
// hero falls and the survival failure board closes the run. A second run is
// fought by the hero's AI, stage after stage, until the hero falls.
#include <fstream>
#include <string>

#include <gtest/gtest.h>

#include "tests/e2e/e2e_save.h"
#include "tests/support/run_process.h"
#include "tests/support/test_paths.h"

namespace {

using test::ReadSave;
using Json = nlohmann::ordered_json;

// Survival opens once the first level has been passed.
void PrepareSave(const test::TempDir& data) {
    test::PrepareSave(data, [](Json& save) { save["Player"]["SavePoint"]["CurrentLevelID"] = 7002; });
}

TEST(SurvivalRun, ARunFromTheMenuEndsWithTheSurvivalFailureBoard) {
    test::TempDir data;
    PrepareSave(data);

    const auto script = test::source_dir() / "tests/e2e/scenes/survival_run.script";
    const auto run = test::run_game("--headless --data-dir " + data.path().string() + " --script " +
                                    script.string() + " --seconds 1");
    ASSERT_EQ(run.status, 0) << run.output;
    EXPECT_NE(run.output.find("[Game] Start Level At RoadLine "), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("[UI] Show menu SurviveFailure"), std::string::npos) << run.output;

    // A survival death is no story death; nothing was cleared, so no best stage.
    const Json after = ReadSave(data / "GameCache");
    EXPECT_EQ(after["Player"]["DeadTimes"], 0);
    EXPECT_EQ(after["Player"]["MaxSurvivalWave"], 0);
}

TEST(SurvivalRun, TheHeroAiFightsStageAfterStageUntilTheHeroFalls) {
    test::TempDir data;
    PrepareSave(data);
    // The AI does the fighting; between stages the hero is put into the
    // trigger that starts the next one (the AI does not walk between areas),
    // for as many stages as the hero lives through. A stand-off (no one's life
    // moving for 20 s) is logged and broken by moving the hero past its foe.
    // The bound is far above a level-one hero's usual fall (two to five
    // minutes of play); a run that reaches it fails saying where the hero
    // stands and what it is doing.
    {
        std::ofstream script(data / "ai_run.script");
        script << "wait 2\nexpect_menu Main\nclient_log on\n"
                  "click UI/MenuRoot/MainBoard/Tabs/BtnSurvival\nwait 1\n"
                  "click UI/MenuRoot/MainBoard/Panels/Survival/Start\nwait 8\nexpect_menu Game\nhero_ai on\n"
                  "survival_until_fall 1200\nwait_menu SurviveAccount 60\n";
    }
    const auto run = test::run_game("--headless --data-dir " + data.path().string() + " --script " +
                                    (data / "ai_run.script").string() + " --seconds 0.1");
    ASSERT_EQ(run.status, 0) << run.output;
    // At least the first stage was cleared, then the hero fell: the failure
    // board, then the run's account.
    const std::size_t cleared = run.output.find("[Client] Survival Level end 9001");
    ASSERT_NE(cleared, std::string::npos) << run.output;
    const std::size_t failed = run.output.find("[Game] Game Failed", cleared);
    ASSERT_NE(failed, std::string::npos) << run.output;
    const std::size_t board = run.output.find("[UI] Show menu SurviveFailure", failed);
    ASSERT_NE(board, std::string::npos) << run.output;
    EXPECT_NE(run.output.find("[UI] Show menu SurviveAccount", board), std::string::npos) << run.output;

    // The coins the hero held when it fell (the last balance shown), and the save after.
    const std::string shown = "===>update coin ";
    const std::size_t last = run.output.rfind(shown, failed);
    ASSERT_NE(last, std::string::npos) << run.output;
    const int before = std::stoi(run.output.substr(last + shown.size()));
    const Json after = ReadSave(data / "GameCache");
    EXPECT_GE(after["Player"]["MaxSurvivalWave"].get<int>(), 1);
    // The kills were paid out.
    EXPECT_GT(after["Player"]["Coin"].get<int>(), before);
    EXPECT_EQ(after["Player"]["DeadTimes"], 0);
}

}  // namespace
