#include "tests/support/run_process.h"

#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <optional>

#include "tests/support/test_paths.h"

namespace test {

ProcessResult run_process(const std::string& command) {
    ProcessResult r;
    FILE* pipe = popen((command + " 2>&1").c_str(), "r");
    if (!pipe) return r;
    std::array<char, 4096> buffer;
    while (std::fgets(buffer.data(), buffer.size(), pipe)) r.output += buffer.data();
    const int raw = pclose(pipe);
    r.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    return r;
}

ProcessResult run_game(const std::string& args) {
    // Without --data-dir a run gets a data folder of its own: the game locks its
    // folder, and runs of parallel tests must not meet in the user's one.
    std::optional<TempDir> data;
    std::string env = "SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy ";
    if (args.find("--data-dir") == std::string::npos) {
        data.emplace();
        env += "XDG_DATA_HOME=" + data->path().string() + " ";
    }
    return run_process(env + (build_dir() / "bin" / "game").string() + " " + args);
}

}  // namespace test
