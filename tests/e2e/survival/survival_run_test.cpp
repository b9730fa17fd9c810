// A survival run of the real game, headless: from the main menu into the
// first survival map, where the run starts in one of the arena's areas; the
// hero falls and the survival failure board closes the run.
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/base/number_text.h"
#include "foundation/security/des_util.h"
#include "foundation/security/key_assets.h"
#include "tests/support/run_process.h"
#include "tests/support/test_paths.h"

namespace {

using KorviPlugin::Security::DESKey;
using Json = nlohmann::ordered_json;

Json ReadSave(const std::filesystem::path& file) {
    const auto plain = test::run_process("openssl enc -d -des-cbc -a -A -K " + engine::format_hex(DESKey::DefaultKey()) +
                                         " -iv " + engine::format_hex(DESKey::DefaultIV()) +
                                         " -provider legacy -provider default -in " + file.string());
    EXPECT_EQ(plain.status, 0) << plain.output;
    return Json::parse(plain.output);
}

TEST(SurvivalRun, ARunFromTheMenuEndsWithTheSurvivalFailureBoard) {
    test::TempDir data;
    const auto first = test::run_game("--headless --data-dir " + data.path().string() + " --seconds 3");
    ASSERT_EQ(first.status, 0) << first.output;
    // Survival opens once the first level has been passed.
    Json save = ReadSave(data / "GameCache");
    save["Player"]["SavePoint"]["CurrentLevelID"] = 7002;
    KorviPlugin::Security::DESFileUtil::WriteAllText(data / "GameCache", save.dump(2), DESKey::DefaultKey(),
                                                     DESKey::DefaultIV());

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

}  // namespace
