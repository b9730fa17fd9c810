#pragma once
// Runs child processes for the end-to-end tests and keeps what they print.
#include <string>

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

}  // namespace test
