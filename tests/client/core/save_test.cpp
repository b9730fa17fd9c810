/*
 * Runs whole launches of the client against a scratch data folder and checks which source the
 * player's values come from: the save file, the file under its old name, the packaged default or
 * the encrypted settings. A test prepares files or settings first, then launches, then compares
 * the player in memory with the save decoded from disk. Relaunching keeps the folder and the
 * settings but rebuilds the world, so what carries over must have been stored.
 */
#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "client/player/mod_player.h"
#include "client/player/player_info.h"
#include "client/save/save_file.h"
#include "engine/base/log.h"
#include "foundation/security/des_util.h"
#include "foundation/security/key_assets.h"
#include "foundation/security/player_prefs_aes.h"
#include "tests/client/core/client_fixture.h"

namespace GameClient {
namespace {

namespace fs = std::filesystem;
using KorviPlugin::Security::DESFileUtil;
using KorviPlugin::Security::DESKey;
using KorviPlugin::Security::PlayerPrefsAES;

class ClientSaveTest : public testing::ClientFixture {
protected:
    // The packaged default save with some profile members changed.
    void WriteSave(const fs::path& file, int coins, int exp = 0, int level = 1) {
        // Starting from the default keeps the rest of the document complete, so only the three
        // profile members differ.
        nlohmann::ordered_json save = SaveFile::Decode(SaveFile::DefaultSavePath("GameCache"));
        save["Player"]["Coin"] = coins;
        save["Player"]["Exp"] = exp;
        save["Player"]["Level"] = level;
        DESFileUtil::WriteAllText(file, SaveFile::Encode(save), DESKey::DefaultKey(), DESKey::DefaultIV());
    }
    void Launch() {
        Start();
        RunStartUp();
        // A fatal assertion leaves only this helper; the calling test goes on after it.
        ASSERT_TRUE(Client::Inited) << (Client::StartupError() ? *Client::StartupError() : "");
    }
    // The world goes first, then the static state that would make the client count as started.
    // elapsed must return to 0 because RunStartUp measures its 5 second limit against it.
    void Relaunch() {
        world.reset();
        LocalizedDict::UnLoad();
        Client::Inited = false;
        elapsed = 0;
        Launch();
    }
};

TEST_F(ClientSaveTest, FirstLaunchCopiesTheDefaultAndWritesTheSave) {
    Launch();
    ASSERT_TRUE(fs::exists(data / "GameCache"));
    EXPECT_EQ(ReadSave(), SaveFile::Decode(SaveFile::DefaultSavePath("GameCache")));
    EXPECT_EQ(Client::Player()->Coin, 500);
}

TEST_F(ClientSaveTest, OnlyTheOldCacheIsReadAndGameCacheWritten) {
    WriteSave(data / "Cache", 321);
    Launch();
    EXPECT_EQ(Client::Player()->Coin, 321);
    // The launch itself writes the new file; no explicit save has happened yet.
    EXPECT_EQ(ReadSave()["Player"]["Coin"], 321);
    EXPECT_TRUE(fs::exists(data / "Cache"));
    // Later launches read the new name.
    Client::Player()->Coin = 322;
    Client::Save(false);
    Relaunch();
    EXPECT_EQ(Client::Player()->Coin, 322);
}

TEST_F(ClientSaveTest, TheEncryptedCoinSettingWinsOverTheFile) {
    WriteSave(data / "GameCache", 100);
    PlayerPrefsAES::SetInt("Coin", 999);
    Launch();
    EXPECT_EQ(Client::Player()->Coin, 999);
    EXPECT_EQ(ReadSave()["Player"]["Coin"], 999);
}

TEST_F(ClientSaveTest, WithoutTheSettingTheFileStands) {
    WriteSave(data / "GameCache", 100);
    Launch();
    EXPECT_EQ(Client::Player()->Coin, 100);
}

TEST_F(ClientSaveTest, ACorruptEncryptedBalanceCountsAsAbsent) {
    WriteSave(data / "GameCache", 100);
    // Stores plain text under the encrypted entry's own name, so the entry exists but cannot be
    // decrypted. The file's 100 must then stand.
    engine::settings::set_string(PlayerPrefsAES::StoredName("Coin"), "%%% not a cipher text %%%");
    Launch();
    EXPECT_EQ(Client::Player()->Coin, 100);
}

TEST_F(ClientSaveTest, ExperienceAndLevelSurviveALaunch) {
    WriteSave(data / "GameCache", 100, 40, 3);
    Launch();
    EXPECT_EQ(Client::Player()->Exp, 40);
    EXPECT_EQ(Client::Player()->Level, 3);
    EXPECT_EQ(ReadSave()["Player"]["Level"], 3);
}

TEST_F(ClientSaveTest, ACorruptSaveIsMovedAsideAndTheGameStartsFromTheDefault) {
    engine::files::write_atomic(data / "GameCache", "not a save at all");
    engine::LogCapture cap;
    Launch();
    EXPECT_TRUE(cap.contains("Unreadable save moved to"));
    EXPECT_EQ(Client::Player()->Coin, 500);
    int aside = 0;
    // The name ends in a part that is not fixed here, so the folder is searched by prefix. Exactly
    // one copy with the old bytes intact is expected.
    for (const fs::path& f : engine::files::list_files(data.path()))
        if (f.filename().string().starts_with("GameCache.unreadable-")) {
            ++aside;
            EXPECT_EQ(test::read_file(f), "not a save at all");
        }
    EXPECT_EQ(aside, 1);
}

TEST_F(ClientSaveTest, TheNextLaunchReadsTheSaveOfThisOne) {
    Launch();
    Client::Player()->Coin = 1234;
    Client::Player()->DeadTimes = 7;
    Client::Save(true);
    Relaunch();
    EXPECT_EQ(Client::Player()->Coin, 1234);
    EXPECT_EQ(Client::Player()->DeadTimes, 7);
}

TEST_F(ClientSaveTest, SavingAlsoStoresTheEncryptedSettings) {
    Launch();
    PlayerPrefsAES::SetInt("Diamond", 12);
    Client::Save(false);
    const std::string settings = test::read_file(data / "settings.json");
    EXPECT_NE(settings.find(PlayerPrefsAES::StoredName("Diamond")), std::string::npos);
}

TEST_F(ClientSaveTest, ResetDeletesTheSaveAndEverySetting) {
    Launch();
    // Had this 7 outlived the reset, it could win over the file as an encrypted Coin does at
    // launch. The 500 expected below shows that the default is back both in memory and on disk.
    PlayerPrefsAES::SetInt("Coin", 7);
    PlayerPrefsAES::SetInt("rate", 1);
    engine::settings::set_string("IsMusicOn", "5");
    engine::LogCapture cap;
    Client::ResetData();
    EXPECT_TRUE(cap.contains("Cache已删除 "));
    EXPECT_FALSE(PlayerPrefsAES::HasKey("rate"));
    EXPECT_FALSE(engine::settings::has_key("IsMusicOn"));
    EXPECT_EQ(Client::Player()->Coin, 500);
    EXPECT_EQ(ReadSave()["Player"]["Coin"], 500);
}

}  // namespace
}  // namespace GameClient
