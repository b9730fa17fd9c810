#include <unistd.h>

#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "client/save/save_file.h"
#include "engine/base/log.h"
#include "engine/files/files.h"
#include "engine/settings/settings.h"
#include "foundation/security/des_util.h"
#include "foundation/security/key_assets.h"
#include "tests/support/test_paths.h"

namespace GameClient {
namespace {

namespace fs = std::filesystem;
using KorviPlugin::Security::DESFileUtil;
using KorviPlugin::Security::DESKey;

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

}  // namespace
}  // namespace GameClient
