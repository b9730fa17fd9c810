#pragma once
// Runs child processes for the end-to-end tests and keeps what they print.
#include <filesystem>
#include <string>

#include <sys/types.h>

namespace test {

struct ProcessResult {
    // The exit code; -1 when the process could not start or did not exit normally.
    int status = -1;
    // Standard output and standard error, interleaved as printed.
    std::string output;
};

// Runs `command` through the shell, waits for it and captures its output.
ProcessResult run_process(const std::string& command);

// Runs the built game executable with `args` under the headless drivers
// (offscreen video, dummy audio), in a scratch data folder unless `args` name one.
ProcessResult run_game(const std::string& args);

// The game executable started in the background under the headless drivers,
// what it prints going to a file, so that a test can signal it while it runs.
// A process still running when the object goes is killed and reaped.
class GameProcess {
public:
    // Starts `build/bin/game args` (through the shell, which the game replaces,
    // so that signals reach the game itself); `args` should name a --data-dir.
    GameProcess(const std::string& args, std::filesystem::path output);
    ~GameProcess();
    GameProcess(const GameProcess&) = delete;
    GameProcess& operator=(const GameProcess&) = delete;

    // False when the process could not be started.
    bool started() const { return pid_ > 0; }
    // True until the process has ended (reaps it when it has).
    bool running();
    // Sends `signal` when the process still runs.
    void signal(int signal);
    // Waits for the end: the exit code, or -1 when a signal ended it.
    int wait();
    // The signal that ended the process, 0 when it exited.
    int end_signal() const { return end_signal_; }
    // What the process printed so far.
    std::string output() const;

private:
    void reaped(int raw);

    pid_t pid_ = -1;
    std::filesystem::path output_;
    int status_ = -1;
    int end_signal_ = 0;
};

}  // namespace test
