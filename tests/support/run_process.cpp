#include "tests/support/run_process.h"

#include <sys/wait.h>

#include <array>
#include <cstdio>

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
    return run_process("SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy " + (build_dir() / "bin" / "game").string() +
                       " " + args);
}

}  // namespace test
