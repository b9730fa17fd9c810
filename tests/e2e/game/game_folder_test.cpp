// The executable finds its content beside itself, never through the working
// directory: an installed game folder, a moved build folder, and what it says
// when the content is not there.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "tests/support/run_process.h"
#include "tests/support/test_paths.h"

namespace {

namespace fs = std::filesystem;

// Single-quotes a path for the shell command lines below, so a folder with spaces stays one
// argument. The path itself must not contain a single quote, which would end the quoting early.
std::string quoted(const fs::path& p) { return "'" + p.string() + "'"; }

// Runs `exe` from the folder `cwd` under the headless drivers, without the
// environment that would name the assets folder.
test::ProcessResult run_from(const fs::path& cwd, const fs::path& exe, const std::string& args) {
    // The && keeps the game from starting when the cd fails. GAME_ASSETS_DIR is unset because a
    // value inherited from the developer's shell could lead the game to its assets and hide a
    // failed lookup beside the executable.
    return test::run_process("cd " + quoted(cwd) + " && env -u GAME_ASSETS_DIR SDL_VIDEODRIVER=offscreen " +
                             "SDL_AUDIODRIVER=dummy " + quoted(exe) + " " + args);
}

class GameFolder : public ::testing::Test {
protected:
    GameFolder() { fs::create_directories(elsewhere); }
    std::string args() const { return "--headless --scene Sandbox --frames 3 --data-dir " + quoted(dir / "data"); }

    test::TempDir dir;
    // Built from dir, so it must stay declared after it. It is left empty: as the working
    // directory it offers nothing that a relative lookup could find.
    const fs::path elsewhere = dir / "elsewhere";
};

TEST_F(GameFolder, AnInstalledGameRunsFromAnyFolder) {
    const fs::path prefix = dir / "game";
    const auto install = test::run_process(std::string(GAME_CMAKE_COMMAND) + " --install " + quoted(test::build_dir()) +
                                           " --prefix " + quoted(prefix));
    ASSERT_EQ(install.status, 0) << install.output;
    const fs::path assets = prefix / "share" / "game" / "assets";
    for (const char* file : {"scenes/MenuScene.scene.json", "shaders/unlit.shader.json", "generated/GameCache",
                             "generated/resources/ClientConfig.txt", "generated/resources/Atlas_Menu.atlas.json"})
        EXPECT_TRUE(fs::exists(assets / file)) << file;

    const auto r = run_from(elsewhere, prefix / "bin" / "game", args());
    EXPECT_EQ(r.status, 0) << r.output;
    // Here the generated assets lie inside the assets folder, while in a build folder they lie
    // next to bin.
    EXPECT_NE(
        r.output.find("assets in " + assets.string() + ", generated assets in " + (assets / "generated").string()),
        std::string::npos)
        << r.output;
    EXPECT_NE(r.output.find("scene 'Sandbox' loaded"), std::string::npos) << r.output;
}

TEST_F(GameFolder, AMovedBuildFolderRunsAndMissingContentFailsClearly) {
    const fs::path moved = dir / "moved";
    fs::create_directories(moved / "bin");
    // The executable goes into bin with generated as that folder's sibling, the same layout as in
    // the build folder.
    fs::copy_file(test::build_dir() / "bin" / "game", moved / "bin" / "game");
    fs::copy(test::generated_dir(), moved / "generated", fs::copy_options::recursive);

    const auto r = run_from(elsewhere, moved / "bin" / "game", args());
    EXPECT_EQ(r.status, 0) << r.output;
    EXPECT_NE(r.output.find("generated assets in " + (moved / "generated").string()), std::string::npos) << r.output;
    EXPECT_NE(r.output.find("quit after 3 frames"), std::string::npos) << r.output;

    // The folder exists but is empty, and generated is still in place, so only the missing content
    // can cause this failure.
    const auto no_content = run_from(elsewhere, moved / "bin" / "game", args() + " --assets-dir " + quoted(elsewhere));
    EXPECT_EQ(no_content.status, 1) << no_content.output;
    EXPECT_NE(no_content.output.find("no game content in " + elsewhere.string()), std::string::npos)
        << no_content.output;

    // This comes last because the runs above need the generated folder.
    fs::remove_all(moved / "generated");
    const auto no_generated = run_from(elsewhere, moved / "bin" / "game", args());
    EXPECT_EQ(no_generated.status, 1) << no_generated.output;
    EXPECT_NE(no_generated.output.find("no generated assets in"), std::string::npos) << no_generated.output;
}

}  // namespace
