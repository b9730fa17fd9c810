// Runs the real executable and checks its exit status and what it reports.
#include <gtest/gtest.h>

#include <string>

#include "engine/files/files.h"
#include "tests/support/run_process.h"
#include "tests/support/test_paths.h"

namespace {

using test::run_game;
using GameOutput = test::ProcessResult;

// Headless time advances in fixed steps of 1/60 s, so 2 seconds give exactly 2 x 60 = 120 frames
// however fast the machine is.
TEST(GameRun, HeadlessRunsTheTestSceneForTwoSecondsOf60Frames) {
    test::TempDir data;
    const GameOutput r = run_game(
        "--scene Sandbox --headless --seconds 2 --seed 7 --clock 2024-05-01T12:00:00Z --data-dir " +
        data.path().string());
    EXPECT_EQ(r.status, 0) << r.output;
    EXPECT_NE(r.output.find("scene 'Sandbox' loaded"), std::string::npos) << r.output;
    EXPECT_NE(r.output.find("quit after 120 frames, 2.00 s"), std::string::npos) << r.output;
    EXPECT_NE(r.output.find("persistent data in " + data.path().string()), std::string::npos) << r.output;
}

TEST(GameRun, ASecondProcessOnTheSameDataFolderExitsWithAPlainMessage) {
    test::TempDir data;
    // The lock must live until run_game returns; released earlier, the folder would be free and
    // the game would start normally.
    const engine::files::FolderLock running(data.path());  // as a game already running there holds it
    const GameOutput r = run_game("--scene Sandbox --headless --frames 5 --data-dir " + data.path().string());
    EXPECT_EQ(r.status, 1) << r.output;
    EXPECT_NE(r.output.find("another game process is using the data folder " + data.path().string()), std::string::npos)
        << r.output;
    // The refusal has to come before any scene is loaded.
    EXPECT_EQ(r.output.find("scene 'Sandbox' loaded"), std::string::npos) << r.output;
}

TEST(GameRun, WindowedUnderTheOffscreenDriverRunsAndQuits) {
    const GameOutput r = run_game("--scene Sandbox --seconds 1");
    EXPECT_EQ(r.status, 0) << r.output;
    EXPECT_NE(r.output.find("scene 'Sandbox' loaded"), std::string::npos) << r.output;
    EXPECT_NE(r.output.find("quit after"), std::string::npos) << r.output;
}

TEST(GameRun, FrameLimitAndStartUpErrors) {
    const GameOutput frames = run_game("--scene Sandbox --headless --frames 5");
    EXPECT_EQ(frames.status, 0) << frames.output;
    EXPECT_NE(frames.output.find("quit after 5 frames"), std::string::npos) << frames.output;

    // Status 2 goes with an option refused for its form or value, status 1 with well-formed
    // options whose scene or script does not exist. An option name is not taken as the value of
    // the option before it, hexadecimal is not accepted as a number, and a scene is given by name,
    // not by path.
    const struct {
        const char* args;
        int status;
        const char* message;
    } failures[] = {
        {"--headless --scene NoSuchScene", 1, "no scene named 'NoSuchScene'"},
        {"--headless --frames soon", 2, "--frames needs a whole number"},
        {"--headless --seconds -1", 2, "--seconds needs a number"},
        {"--headless --clock yesterday", 2, "--clock needs"},
        {"--headless --scene", 2, "--scene needs a value"},
        {"--scene --headless", 2, "--scene needs a value"},
        {"--headless --seconds 0x10", 2, "--seconds needs a number of seconds >= 0, got '0x10'"},
        {"--headless --frames 0x10", 2, "--frames needs a whole number"},
        {"--headless --scene ../scenes/Sandbox", 2, "--scene needs a scene name"},
        {"--headless --scene /etc/passwd", 2, "--scene needs a scene name"},
        {"--headless --screenshot /no/such/folder/shot.png", 2, "--screenshot: no folder /no/such/folder"},
        {"--headless --screenshot shot.jpg", 2, "--screenshot writes PNG files"},
        {"--headless --scene Sandbox --script /no/such/file.script", 1, "no script file /no/such/file.script"},
        {"--headless --fly", 2, "unknown option '--fly'"},
    };
    for (const auto& f : failures) {
        const GameOutput r = run_game(f.args);
        // The arguments are printed with a failure because they alone tell which row of the table
        // it was.
        EXPECT_EQ(r.status, f.status) << f.args << "\n" << r.output;
        EXPECT_NE(r.output.find(f.message), std::string::npos) << f.args << "\n" << r.output;
    }
    // Each refusal is said once.
    const GameOutput shot = run_game("--headless --screenshot /no/such/folder/shot.png");
    // The first mention of the option and the last start of its message are at the same place only
    // if nothing named it earlier and the message was not repeated. Two failed searches would
    // compare equal too, so it is the table's row that proves the message is there.
    EXPECT_EQ(shot.output.find("--screenshot"), shot.output.rfind("--screenshot: ")) << shot.output;
}

TEST(GameRun, TheStartLineCarriesTheConfiguredVersion) {
    const GameOutput r = run_game("--headless --scene Sandbox --frames 1");
    const std::string config = test::read_file(test::source_dir() / "assets/config/ClientConfig.json");
    const std::size_t at = config.find("\"Version\": \"");
    ASSERT_NE(at, std::string::npos);
    // The searched text is 12 characters long, so the value starts at at + 12 and runs to the next
    // quote. With at = 10 and the version 1.2.3, the value starts at 22, the closing quote is at
    // 27 and the length is 27 - 10 - 12 = 5.
    const std::string version = config.substr(at + 12, config.find('"', at + 12) - at - 12);
    // Searching backwards from position 0 can only match at the very start of the output. The line
    // break makes the whole version count: 1.2 would not pass for 1.2.3.
    EXPECT_EQ(r.output.rfind("game " + version + "\n", 0), 0u) << r.output;
}

// An unlimited headless run keeps to real time and ends on SIGINT or SIGTERM
// with the normal quit line and status.
TEST(GameRun, SignalsEndAnUnlimitedHeadlessRun) {
    for (const char* signal : {"INT", "TERM"}) {
        test::TempDir data;
        const std::string game = (test::build_dir() / "bin" / "game").string();
        // The shell runs the game in the background, signals it and prints the status that wait
        // returns, since the command's own status would be that of echo. A game killed by the
        // signal instead of handling it would show 128 plus the signal number, such as 143 for
        // TERM.
        const GameOutput r = test::run_process(
            "SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy " + game + " --headless --scene Sandbox --data-dir " +
            data.path().string() + " & pid=$!; sleep 1.5; kill -" + signal + " $pid; wait $pid; echo \"status $?\"");
        EXPECT_NE(r.output.find("60 frames a second until interrupted"), std::string::npos) << r.output;
        EXPECT_NE(r.output.find(std::string("SIG") + signal + ": quitting"), std::string::npos) << r.output;
        EXPECT_NE(r.output.find("status 0"), std::string::npos) << r.output;
        const std::size_t quit = r.output.find("quit after ");
        // Without this check a missing quit line would make the position below wrap around and
        // read a number from an unrelated place.
        ASSERT_NE(quit, std::string::npos) << r.output;
        // Paced: about 60 frames a second, not thousands.
        EXPECT_LT(std::stoull(r.output.substr(quit + 11)), 150u) << r.output;
    }
}

TEST(GameRun, ADisplayThatDoesNotAnswerFallsBackToHeadless) {
    test::TempDir data;
    const std::string game = (test::build_dir() / "bin" / "game").string();
    const GameOutput r = test::run_process(
        "env -u SDL_VIDEODRIVER -u WAYLAND_DISPLAY DISPLAY=:9731 SDL_AUDIODRIVER=dummy " + game +
        " --scene Sandbox --frames 3 --data-dir " + data.path().string());
    EXPECT_EQ(r.status, 0) << r.output;
    EXPECT_NE(r.output.find("no display answers at DISPLAY=:9731: running headless"), std::string::npos) << r.output;
    EXPECT_NE(r.output.find("quit after 3 frames"), std::string::npos) << r.output;
}

}  // namespace
