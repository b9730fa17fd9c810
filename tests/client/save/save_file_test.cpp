#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <random>
#include <string>

#include <gtest/gtest.h>

#include "client/save/save_file.h"
#include "engine/base/log.h"
#include "engine/files/files.h"
#include "engine/settings/settings.h"
#include "foundation/security/des_util.h"
#include "foundation/security/key_assets.h"
#include "foundation/security/player_prefs_aes.h"
#include "tests/support/test_paths.h"

namespace GameClient {
namespace {

namespace fs = std::filesystem;
using KorviPlugin::Security::DESFileUtil;
using KorviPlugin::Security::DESKey;
using KorviPlugin::Security::PlayerPrefsAES;

nlohmann::ordered_json SaveWithCoins(int coins) {
    return nlohmann::ordered_json::parse(R"({"Player": {"Coin": )" + std::to_string(coins) + "}}");
}

void WriteWrapped(const fs::path& file, const std::string& text) {
    DESFileUtil::WriteAllText(file, text, DESKey::DefaultKey(), DESKey::DefaultIV());
}

class SaveFileTest : public ::testing::Test {
protected:
    SaveFileTest() {
        engine::files::set_persistent_data_path(data.path());
        WriteWrapped(package / "GameCache", SaveWithCoins(500).dump());
    }
    ~SaveFileTest() override { engine::files::set_persistent_data_path({}); }

    int CoinsIn(const fs::path& file) { return SaveFile::Decode(file)["Player"]["Coin"].get<int>(); }

    test::TempDir data;
    test::TempDir package;
    SaveFile file{data.path(), "GameCache", "Cache", package / "GameCache"};
};

TEST_F(SaveFileTest, FirstLaunchCopiesTheDefaultSave) {
    EXPECT_EQ(file.Read()["Player"]["Coin"], 500);
    EXPECT_TRUE(fs::exists(data / "GameCache"));
    EXPECT_FALSE(fs::exists(data / "Cache"));
}

TEST_F(SaveFileTest, OnlyTheOldNameIsReadAndTheNewOneWritten) {
    WriteWrapped(data / "Cache", SaveWithCoins(77).dump());
    EXPECT_EQ(file.Read()["Player"]["Coin"], 77);
    EXPECT_FALSE(fs::exists(data / "GameCache"));
    file.Write(SaveWithCoins(78));
    EXPECT_EQ(file.Read()["Player"]["Coin"], 78);
    EXPECT_EQ(CoinsIn(data / "Cache"), 77);
}

TEST_F(SaveFileTest, WrittenAsIndentedJsonUnderTheDeploymentKey) {
    file.Write(SaveWithCoins(3));
    const std::string text = DESFileUtil::ReadAllText(data / "GameCache", DESKey::DefaultKey(), DESKey::DefaultIV());
    EXPECT_EQ(text, "{\n  \"Player\": {\n    \"Coin\": 3\n  }\n}");
    // One line of Base64, no line break at the end.
    const std::string wrapped = test::read_file(data / "GameCache");
    EXPECT_EQ(wrapped.find('\n'), std::string::npos);
}

// Every way a save can be unusable: it is moved aside, never overwritten, and the default is read.
TEST_F(SaveFileTest, AnUnusableSaveIsMovedAsideAndTheDefaultRead) {
    struct Case {
        const char* what;
        std::string bytes;
    };
    const Case cases[] = {
        {"not Base64", "this is not base64!"},
        {"wrong key", KorviPlugin::Security::DESUtil::Encrypt(SaveWithCoins(9).dump(), "ZZZZZZZZ", "ZZZZZZZZ")},
        {"bad JSON", KorviPlugin::Security::DESUtil::DefaultEncrypt(std::string_view("{\"Player\": "))},
        {"Player not an object", KorviPlugin::Security::DESUtil::DefaultEncrypt(std::string_view(R"({"Player": 5})"))},
        {"not an object", KorviPlugin::Security::DESUtil::DefaultEncrypt(std::string_view("[1, 2]"))},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (const fs::path& f : engine::files::list_files(data.path())) fs::remove(f);
        engine::files::write_atomic(data / "GameCache", c.bytes);
        engine::LogCapture cap;
        EXPECT_EQ(file.Read()["Player"]["Coin"], 500);
        EXPECT_TRUE(cap.contains("Unreadable save moved to"));
        EXPECT_TRUE(cap.contains((data / "GameCache").string()));
        const auto files = engine::files::list_files(data.path());
        ASSERT_EQ(files.size(), 2u);
        const fs::path aside = files[0] == data / "GameCache" ? files[1] : files[0];
        EXPECT_NE(aside.filename().string().find("GameCache.unreadable-"), std::string::npos);
        EXPECT_EQ(test::read_file(aside), c.bytes);
    }
}

TEST_F(SaveFileTest, AnUnreadableOldSaveStaysWhereItIs) {
    engine::files::write_atomic(data / "Cache", "garbage");
    EXPECT_EQ(file.Read()["Player"]["Coin"], 500);
    EXPECT_EQ(test::read_file(data / "Cache"), "garbage");
    EXPECT_TRUE(fs::exists(data / "GameCache"));
}

TEST_F(SaveFileTest, AMissingOrBrokenDefaultStopsTheStart) {
    fs::remove(package / "GameCache");
    EXPECT_THROW(file.Read(), SaveFileError);
    engine::files::write_atomic(package / "GameCache", "broken");
    EXPECT_THROW(file.Read(), SaveFileError);
}

TEST_F(SaveFileTest, ACrashBetweenWriteAndRenameLeavesThePreviousSave) {
    file.Write(SaveWithCoins(41));
    EXPECT_EXIT(
        {
            engine::files::testing::set_before_rename_hook([](const fs::path&) { _exit(3); });
            file.Write(SaveWithCoins(42));
        },
        ::testing::ExitedWithCode(3), "");
    EXPECT_EQ(CoinsIn(data / "GameCache"), 41);
    EXPECT_EQ(file.Read()["Player"]["Coin"], 41);
}

TEST_F(SaveFileTest, WritingAlsoStoresTheSettings) {
    engine::settings::set_string("k", "v");
    file.Write(SaveWithCoins(1));
    EXPECT_TRUE(fs::exists(data / "settings.json"));
}

// Drops the settings held in memory: the next use reads the folder's file, as at a start.
void ReopenSettings(const fs::path& folder) {
    engine::files::set_persistent_data_path(folder / "elsewhere");
    engine::settings::store();
    engine::files::set_persistent_data_path(folder);
}

// The coins the game starts with after reading `save`: the stored balance wins
// where there is one, as the player record reads it.
int StartingCoins(const nlohmann::ordered_json& save) {
    return PlayerPrefsAES::HasKey("Coin") ? PlayerPrefsAES::GetInt("Coin", -1) : save["Player"]["Coin"].get<int>();
}

TEST_F(SaveFileTest, AKillAtAnyPointLeavesTheBalanceAndTheSaveOfOneWrite) {
    std::mt19937 random(13);
    int checked = 0;
    for (int round = 0; round < 60; ++round) {
        SCOPED_TRACE(round);
        test::TempDir folder;
        const SaveFile loop{folder.path(), "GameCache", "Cache", package / "GameCache"};
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            // Each write grants a coin; "Exp" says which write the save is.
            engine::files::set_persistent_data_path(folder.path());
            for (int i = 1;; ++i) {
                PlayerPrefsAES::SetInt("Coin", i);
                nlohmann::ordered_json save = SaveWithCoins(i);
                save["Player"]["Exp"] = i;
                loop.Write(save);
            }
        }
        // Kill only after the first write has landed, so a loaded machine (or a
        // sanitizer build) that starts the child slowly still tests every round.
        for (int waited = 0; !fs::exists(folder / "GameCache") && waited < 10000; ++waited) usleep(1000);
        usleep(random() % 25000);
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);
        ASSERT_TRUE(fs::exists(folder / "GameCache"));
        engine::files::set_persistent_data_path(folder.path());
        const nlohmann::ordered_json save = loop.Read();
        EXPECT_EQ(StartingCoins(save), save["Player"]["Exp"].get<int>());
        ++checked;
    }
    EXPECT_EQ(checked, 60);
}

TEST_F(SaveFileTest, SettingsSavedAfterTheLastSaveStillWin) {
    file.Write(SaveWithCoins(100));
    PlayerPrefsAES::SetInt("Coin", 150);  // granted after the save, kept by a save of the settings at quit
    ASSERT_TRUE(engine::settings::save());
    EXPECT_EQ(StartingCoins(file.Read()), 150);
}

TEST_F(SaveFileTest, SettingsOneWriteBehindGiveWayToTheSave) {
    file.Write(SaveWithCoins(100));
    PlayerPrefsAES::SetInt("Coin", 100);
    ASSERT_TRUE(engine::settings::save());
    const std::string settings_then = test::read_file(data / "settings.json");
    PlayerPrefsAES::SetInt("Coin", 120);
    file.Write(SaveWithCoins(120));
    // As if killed between the two renames: the new save beside the old settings.
    engine::files::write_atomic(data / "settings.json", settings_then);
    ReopenSettings(data.path());
    engine::LogCapture cap;
    EXPECT_EQ(StartingCoins(file.Read()), 120);
    EXPECT_TRUE(cap.contains("older than the save"));
    // A grant after that start is kept by the next settings save and wins again.
    PlayerPrefsAES::SetInt("Coin", 130);
    ASSERT_TRUE(engine::settings::save());
    EXPECT_EQ(StartingCoins(file.Read()), 130);
}

}  // namespace
}  // namespace GameClient
