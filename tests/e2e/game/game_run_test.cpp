// Runs the real executable and checks its exit status and what it reports.
#include <gtest/gtest.h>

#include <string>

#include "tests/support/run_process.h"
#include "tests/support/test_paths.h"

namespace {

using test::run_game;
using GameOutput = test::ProcessResult;

TEST(GameRun, HeadlessRunsTheTestSceneForTwoSecondsOf60Frames) {
    test::TempDir data;
    const GameOutput r = run_game("--scene Sandbox --headless --seconds 2 --seed 7 --clock 2024-05-01T12:00:00Z --data-dir " +
                           data.path().string());
    EXPECT_EQ(r.status, 0) << r.output;
    EXPECT_NE(r.output.find("scene 'Sandbox' loaded"), std::string::npos) << r.output;
    EXPECT_NE(r.output.find("quit after 120 frames, 2.00 s"), std::string::npos) << r.output;
    EXPECT_NE(r.output.find("persistent data in " + data.path().string()), std::string::npos) << r.output;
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
        {"--headless --fly", 2, "unknown option '--fly'"},
    };
    for (const auto& f : failures) {
        const GameOutput r = run_game(f.args);
        EXPECT_EQ(r.status, f.status) << f.args << "\n" << r.output;
        EXPECT_NE(r.output.find(f.message), std::string::npos) << f.args << "\n" << r.output;
    }
}

}  // namespace
