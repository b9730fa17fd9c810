#pragma once
// The executable's command line.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace game_app {

struct Options {
    // No window: fixed 1/60 s frames as fast as possible.
    bool headless = false;
    std::optional<std::filesystem::path> data_dir;
    std::optional<std::filesystem::path> assets_dir;
    // Quit after this much game time (seconds, >= 0) or this many frames.
    std::optional<double> seconds;
    std::optional<std::uint64_t> frames;
    std::optional<std::uint32_t> seed;
    // A moment for the wall clock (Unix seconds or ISO-8601), already checked.
    std::optional<std::string> clock;
    // The menu scene, whose root object "Client" starts the game.
    std::string scene = "MenuScene";
    // Write the last frame here as a PNG, then quit (fixed 1/60 s frames).
    std::optional<std::filesystem::path> screenshot;
    // A template (resource name) instantiated over the scene, e.g. a canvas.
    std::optional<std::string> ui_template;
    // UI driver commands run before the first frame; a failing line fails the run.
    std::optional<std::filesystem::path> script_file;
    // The developer console (F1): --console / --no-console; unset, the build decides.
    std::optional<bool> console;
    bool help = false;
};

// Throws std::invalid_argument naming the bad option.
Options parse_options(const std::vector<std::string>& args);
std::string usage();

}  // namespace game_app
