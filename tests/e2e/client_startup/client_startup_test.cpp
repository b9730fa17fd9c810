// Runs the real executable on a fresh data folder: the client starts up in its
// three phases, shows the main menu and leaves the save file, which the standard
// DES tool turns back into the save's indented JSON with the deployment key.
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/base/number_text.h"
#include "engine/files/files.h"
#include "foundation/security/des_util.h"
#include "foundation/security/key_assets.h"
#include "tests/support/run_process.h"
#include "tests/support/test_paths.h"

namespace {

using KorviPlugin::Security::DESKey;

using Output = test::ProcessResult;

Output Game(const std::filesystem::path& data) {
    return test::run_game("--headless --data-dir " + data.string() + " --seconds 3");
}

// The save as the standard tool decrypts it (Base64 on one line, DES-CBC, PKCS#7).
Output Decrypt(const std::filesystem::path& file) {
    return test::run_process("openssl enc -d -des-cbc -a -A -K " + engine::format_hex(DESKey::DefaultKey()) + " -iv " +
                             engine::format_hex(DESKey::DefaultIV()) + " -provider legacy -provider default -in " +
                             file.string());
}

std::size_t Find(const std::string& text, const std::string& needle, std::size_t from = 0) {
    const std::size_t at = text.find(needle, from);
    EXPECT_NE(at, std::string::npos) << "missing \"" << needle << "\" in\n" << text;
    return at;
}

TEST(ClientStartup, FreshDataFolderStartsUpShowsTheMenuAndLeavesTheSave) {
    test::TempDir data;
    const Output first = Game(data.path());
    ASSERT_EQ(first.status, 0) << first.output;
    // The loading bar's values in order, then the completion and the main menu.
    std::size_t at = Find(first.output, "scene 'MenuScene' loaded");
    at = Find(first.output, "[UI] Loading 0.3", at);
    at = Find(first.output, "[UI] Loading 0.6", at);
    at = Find(first.output, "[UI] Loading 0.8", at);
    at = Find(first.output, "[Client] Client Inited", at);
    at = Find(first.output, "[UI] Loading overlay closed", at);
    Find(first.output, "[UI] Show menu Main", at);
    Find(first.output, "[UI] Main menu shown", at);

    const Output plain = Decrypt(data / "GameCache");
    ASSERT_EQ(plain.status, 0) << plain.output;
    const auto save = nlohmann::ordered_json::parse(plain.output);
    EXPECT_EQ(plain.output, save.dump(2));
    EXPECT_TRUE(save["Player"]["SavePoint"].is_object());
    EXPECT_EQ(save["Player"]["Coin"], 500);

    // The second run reads the first one's save: a balance changed in between survives it.
    auto changed = save;
    changed["Player"]["Coin"] = 4321;
    KorviPlugin::Security::DESFileUtil::WriteAllText(data / "GameCache", changed.dump(2), DESKey::DefaultKey(),
                                                     DESKey::DefaultIV());
    const Output second = Game(data.path());
    ASSERT_EQ(second.status, 0) << second.output;
    Find(second.output, "[Client] Client Inited");
    const Output again = Decrypt(data / "GameCache");
    ASSERT_EQ(again.status, 0) << again.output;
    EXPECT_EQ(nlohmann::ordered_json::parse(again.output)["Player"]["Coin"], 4321);
}

TEST(ClientStartup, AnUnreadableSaveIsKeptAsideAndTheGameStartsFromTheDefault) {
    test::TempDir data;
    engine::files::write_atomic(data / "GameCache", "scrambled");
    const Output r = Game(data.path());
    ASSERT_EQ(r.status, 0) << r.output;
    Find(r.output, "Unreadable save moved to");
    Find(r.output, "[Client] Client Inited");
    int aside = 0;
    for (const auto& f : engine::files::list_files(data.path()))
        aside += f.filename().string().starts_with("GameCache.unreadable-") ? 1 : 0;
    EXPECT_EQ(aside, 1);
    EXPECT_EQ(Decrypt(data / "GameCache").status, 0);
}

TEST(ClientStartup, AStartUpErrorEndsTheRunWithAMessage) {
    // The shipped content without the English string tables (the wrapped files
    // come from the build's generated folder beside the executable).
    test::TempDir assets, data;
    const std::filesystem::path shipped = test::source_dir() / "assets";
    for (const char* file : {"scenes/MenuScene.scene.json", "keys/DESKey.txt", "keys/AESKey.txt",
                             "resources/en/Data.json", "shaders/unlit.shader.json", "shaders/lit.shader.json",
                             "shaders/lit.vert", "shaders/lit.frag", "render/palette.json"}) {
        std::filesystem::create_directories((assets / file).parent_path());
        std::filesystem::copy_file(shipped / file, assets / file);
    }
    // The interface's templates (the menu scene's "UI" root is one).
    for (const auto& entry : std::filesystem::directory_iterator(shipped / "resources"))
        if (entry.is_regular_file())
            std::filesystem::copy_file(entry.path(), assets / "resources" / entry.path().filename());
    const Output r = test::run_game("--headless --seconds 3 --data-dir " + data.path().string() + " --assets-dir " +
                                    assets.path().string());
    EXPECT_EQ(r.status, 1) << r.output;
    Find(r.output, "game: start-up failed while reading the string table \"UIPrefabText\"");
    EXPECT_EQ(r.output.find("[Client] Client Inited"), std::string::npos) << r.output;
}

}  // namespace
