// The whole game run twice headless with the same seed, wall clock and input
// script: both runs write the same save and the same stored settings, and print
// the same log once the data folder's name and wall-clock stamps are masked.
#include <gtest/gtest.h>

#include <regex>
#include <sstream>

#include <nlohmann/json.hpp>

#include "tests/e2e/whole_game/whole_game_support.h"
#include "tests/support/run_process.h"
#include "tests/support/test_paths.h"

namespace {

using whole_game::Script;

struct PlayedRun {
    test::ProcessResult result;
    std::string save;
    nlohmann::json settings;
};

PlayedRun PlayOnce(const test::TempDir& data, const std::string& script) {
    PlayedRun run;
    run.result = test::run_game("--headless --seed 7 --clock 2026-12-30T10:00:00 --data-dir '" + data.path().string() +
                                "' --script '" + script + "' --seconds 1");
    run.save = test::read_file(data / "GameCache");
    run.settings = nlohmann::json::parse(test::read_file(data / "settings.json"));
    // The device id is a fresh GUID per data folder by design. The heartbeat and
    // the exit time are wall-clock stamps, which a headless --clock run takes
    // from game time, so they are compared too.
    run.settings.erase("DeviceID");
    return run;
}

// The log with the data folder's name and wall-clock stamps masked.
std::string Masked(std::string log, const test::TempDir& data) {
    for (std::size_t at; (at = log.find(data.path().string())) != std::string::npos;)
        log.replace(at, data.path().string().size(), "<data>");
    static const std::regex stamp(R"(\d{4}-\d\d-\d\d[T ]\d\d:\d\d:\d\d(\.\d+)?Z?|\b\d\d:\d\d:\d\d\b)");
    return std::regex_replace(log, stamp, "<time>");
}

// The first line where two logs differ, for the failure message.
std::string FirstDifference(const std::string& a, const std::string& b) {
    std::istringstream in_a(a), in_b(b);
    std::string line_a, line_b;
    for (int n = 1;; ++n) {
        const bool more_a = static_cast<bool>(std::getline(in_a, line_a));
        const bool more_b = static_cast<bool>(std::getline(in_b, line_b));
        if (!more_a && !more_b) return "none";
        if (!more_a || !more_b || line_a != line_b)
            return "line " + std::to_string(n) + ":\n  " + (more_a ? line_a : "<end>") + "\n  " +
                   (more_b ? line_b : "<end>");
    }
}

// Both runs of `script_name`, compared; the log must show `reached` (what the
// script is there to cover).
void ExpectRepeatable(const std::string& script_name, const std::string& reached) {
    const std::string script = Script(script_name);
    test::TempDir first_data, second_data;
    const PlayedRun first = PlayOnce(first_data, script);
    ASSERT_EQ(first.result.status, 0) << first.result.output;
    const PlayedRun second = PlayOnce(second_data, script);
    ASSERT_EQ(second.result.status, 0) << second.result.output;

    EXPECT_EQ(first.save, second.save);
    EXPECT_EQ(first.settings, second.settings);
    const std::string log_a = Masked(first.result.output, first_data);
    const std::string log_b = Masked(second.result.output, second_data);
    EXPECT_EQ(log_a, log_b) << "first difference at " << FirstDifference(log_a, log_b);
    EXPECT_NE(log_a.find("[UI] script passed"), std::string::npos) << log_a;
    EXPECT_NE(log_a.find(reached), std::string::npos) << log_a;
}

// The menus into a level's first seconds.
TEST(WholeGame, TheSameSeedClockAndScriptGiveTheSameSaveAndLog) {
    ExpectRepeatable("whole_game_play.script", "[UI] script passed");
}

// A fight re-seeds the shared random generator from the wall clock's millisecond
// (the hero's aim, summons, waves, drops): only a clock that moves with the
// frames makes it repeatable.
TEST(WholeGame, TheSameSeedClockAndScriptGiveTheSameFight) {
    ExpectRepeatable("fight_7001.script", "[HeroAI] State Game.AI.AttackState Enter");
}

}  // namespace
