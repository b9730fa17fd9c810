/*
 * Starts child processes in two ways: run to the end through a pipe with the output held in
 * memory, or in the background through fork with the output going to a file. In GameProcess, pid_
 * is above 0 just while there is a child left to reap. Both running() and wait() hand the raw wait
 * status to reaped(), which resets pid_, so that no later call signals or waits for an id the
 * system may have given to another process.
 */
#include "tests/support/run_process.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <fstream>
#include <optional>
#include <sstream>

#include "tests/support/test_paths.h"

namespace test {

ProcessResult run_process(const std::string& command) {
    ProcessResult r;
    // The redirect is added at the end of the string, so in a list such as `cd x && tool` it
    // covers only the tool.
    FILE* pipe = popen((command + " 2>&1").c_str(), "r");
    if (!pipe) return r;
    std::array<char, 4096> buffer;
    while (std::fgets(buffer.data(), buffer.size(), pipe)) r.output += buffer.data();
    const int raw = pclose(pipe);
    // A command the shell cannot find gives 127, the shell's own exit code, not -1.
    r.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    return r;
}

ProcessResult run_game(const std::string& args) {
    // Without --data-dir a run gets a data folder of its own: the game locks its
    // folder, and runs of parallel tests must not meet in the user's one.
    std::optional<TempDir> data;
    std::string env = "SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy ";
    if (args.find("--data-dir") == std::string::npos) {
        // Lives until the function returns, so the folder is removed after the game has ended.
        data.emplace();
        env += "XDG_DATA_HOME=" + data->path().string() + " ";
    }
    return run_process(env + (build_dir() / "bin" / "game").string() + " " + args);
}

GameProcess::GameProcess(const std::string& args, std::filesystem::path output) : output_(std::move(output)) {
    // Built before the fork: the child only calls what is safe after it.
    const std::string command =
        "SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy exec " + (build_dir() / "bin" / "game").string() + " " + args;
    const std::string out = output_.string();
    pid_ = fork();
    if (pid_ == 0) {
        const int fd = open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        // _exit skips the exit handlers and stdio buffers copied from the test process, which
        // would otherwise run and flush twice.
        if (fd < 0) _exit(127);
        dup2(fd, STDOUT_FILENO);
        dup2(fd, STDERR_FILENO);
        close(fd);
        execl("/bin/sh", "sh", "-c", command.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
}

GameProcess::~GameProcess() {
    if (running()) {
        kill(pid_, SIGKILL);
        wait();
    }
}

void GameProcess::reaped(int raw) {
    pid_ = -1;
    // An exit with code 3 gives status_ 3 and end_signal_ 0; a SIGKILL gives -1 and 9.
    status_ = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    end_signal_ = WIFSIGNALED(raw) ? WTERMSIG(raw) : 0;
}

bool GameProcess::running() {
    if (pid_ <= 0) return false;
    int raw = 0;
    // With WNOHANG, waitpid answers 0 while the child still runs, and pid_ stays as it is.
    if (waitpid(pid_, &raw, WNOHANG) == pid_) reaped(raw);
    return pid_ > 0;
}

void GameProcess::signal(int signal) {
    if (running()) kill(pid_, signal);
}

int GameProcess::wait() {
    if (pid_ > 0) {
        int raw = 0;
        // A signal caught by the test process can interrupt the wait. Without the retry, raw would
        // still be 0 and read as a normal exit with code 0.
        while (waitpid(pid_, &raw, 0) < 0 && errno == EINTR) {
        }
        reaped(raw);
    }
    return status_;
}

std::string GameProcess::output() const {
    std::ifstream in(output_, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

}  // namespace test
