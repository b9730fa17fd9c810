// Runs the executable in an offscreen window (pictures drawn, nothing shown) for
// a warm-up length and a long run of the UI showcase: memory must not grow with
// the frames.
#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "tests/support/test_paths.h"

namespace {

// The peak resident memory (MB) of one game run with `args`, or -1 when it failed.
long peak_megabytes(const std::vector<std::string>& args) {
    test::TempDir data;
    const std::string game = (test::build_dir() / "bin" / "game").string();
    std::vector<std::string> all{game, "--data-dir", data.path().string()};
    all.insert(all.end(), args.begin(), args.end());
    const pid_t child = fork();
    if (child < 0) return -1;
    if (child == 0) {
        std::vector<char*> argv;
        for (std::string& a : all) argv.push_back(a.data());
        argv.push_back(nullptr);
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        if (!freopen("/dev/null", "w", stdout) || !freopen("/dev/null", "w", stderr)) _exit(126);
        execv(argv[0], argv.data());
        _exit(127);
    }
    int status = 0;
    rusage usage{};
    if (wait4(child, &status, 0, &usage) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0) return -1;
    return usage.ru_maxrss / 1024;  // kilobytes on Linux
}

TEST(OffscreenWindow, MemoryStaysFlatOverHundredsOfFrames) {
    test::TempDir dir;
    // A screenshot run draws in the offscreen window at fixed frames, as fast as it can.
    auto run = [&](const char* seconds) {
        return peak_megabytes({"--scene", "Sandbox", "--ui", "Sandbox/UiShowcase", "--no-console", "--screenshot",
                               (dir / "shot.png").string(), "--seconds", seconds});
    };
    // The first frames fill caches and pools; after that a frame must cost nothing.
    const long warm = run("3");       // 180 frames
    const long long_run = run("10");  // 600 frames
    ASSERT_GT(warm, 0);
    ASSERT_GT(long_run, 0);
    // Unflushed frames cost over half a megabyte each.
    EXPECT_LT(long_run - warm, 100) << warm << " MB after 180 frames, " << long_run << " MB after 600";
}

}  // namespace
