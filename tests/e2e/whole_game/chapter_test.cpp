// Chapter 1 played headless from a fresh data folder by the hero AI: it fights
// every wave (and the boss) of the real levels, the upgrades are bought through
// the shop's own buttons, pick-ups are taken by the hero's contact, and the
// save records the progress.
#include <gtest/gtest.h>

#include <regex>
#include <string>

#include <nlohmann/json.hpp>

#include "tests/e2e/whole_game/whole_game_support.h"
#include "tests/support/run_process.h"
#include "tests/support/test_paths.h"

namespace {

using whole_game::Script;

int Count(const std::string& text, const std::string& what) {
    int n = 0;
    for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
    return n;
}

struct Played {
    test::ProcessResult result;
    nlohmann::ordered_json player;
    int shops = 0;     // shop visits that bought ("[Test] bought N ...")
    int upgrades = 0;  // upgrades bought in them
};

// Runs the script on a fresh data folder and checks what every chapter run
// shows: the script passed (its waits fail on the failure board, naming the
// level, area and the hero's life), areas 1..`areas` each entered once and
// fought by the AI (nothing struck down by command), and the gun in the save
// at the level its upgrades bought.
Played Play(const char* script, int areas) {
    Played run;
    test::TempDir data;
    run.result = test::run_game("--headless --data-dir '" + data.path().string() + "' --script '" + Script(script) +
                                "' --seconds 0.5");
    const std::string& log = run.result.output;
    EXPECT_EQ(run.result.status, 0) << log;
    if (run.result.status != 0) return run;
    for (int area = 1; area <= areas; ++area)
        EXPECT_EQ(Count(log, "[Test] hero at the spawn trigger of SpawnArea" + std::to_string(area) + "\n"), 1)
            << "area " << area;
    EXPECT_EQ(Count(log, "[Test] struck "), 0);
    EXPECT_GE(Count(log, "[HeroAI] State Game.AI.AttackState Enter"), areas);

    const std::regex bought(R"(\[Test\] bought (\d+) for (\d+) coins)");
    for (auto it = std::sregex_iterator(log.begin(), log.end(), bought); it != std::sregex_iterator(); ++it) {
        ++run.shops;
        run.upgrades += std::stoi((*it)[1]);
    }
    run.player = whole_game::ReadSave(data.path())["Player"];
    int gun = 0;
    for (const auto& weapon : run.player["SavePoint"]["MainWeapon"])
        if (weapon["WeaponID"] == 3005) gun = weapon["Level"].get<int>();
    EXPECT_EQ(gun, 1 + run.upgrades) << run.player.dump();
    EXPECT_GT(run.player["Level"].get<int>(), 1) << run.player.dump();
    EXPECT_GT(run.player["CoinGot"].get<int>(), 0) << run.player.dump();
    return run;
}

// The first three levels: the 500 starting coins buy three upgrades in the
// main menu's shop, the HUD's shop button opens the shop again after 7003, and
// the save's checkpoint is the save point level 7003, passed.
TEST(WholeGame, ChapterOnesFirstLevelsAreFoughtByTheHeroAi) {
    const Played run = Play("chapter_1_first_levels.script", 3);
    if (HasFailure()) return;
    EXPECT_EQ(run.shops, 2);
    EXPECT_GE(run.upgrades, 3);
    EXPECT_EQ(run.player["SavePoint"]["CurrentLevelID"], 7003);
    EXPECT_EQ(run.player["SavePoint"]["Passed"], true);
}

// The whole chapter to the chapter-over board, with chapter 2 open in the save.
// Played in one go, the hero keeps the 320 HP it starts with (a player level-up
// does not reach the living hero) and only potions heal it: the content's
// balance model checks that the chapter can be cleared that way.
TEST(WholeGame, ChapterOneIsPlayedThroughByTheHeroAiToTheChapterOverBoard) {
    const Played run = Play("chapter_1.script", 10);
    if (HasFailure()) return;
    EXPECT_NE(run.result.output.find("[UI] Show menu ChapterOver"), std::string::npos);
    EXPECT_EQ(run.shops, 3);
    EXPECT_GE(run.upgrades, 3);
    EXPECT_EQ(run.player["SavePoint"]["CurrentLevelID"], 7011);
    EXPECT_EQ(run.player["SavePoint"]["Passed"], false);
    EXPECT_GT(run.player["PlayTime"].get<int>(), 0);
}

}  // namespace
