#pragma once
// The "--screenshot FILE.png --seconds S" options: run S seconds of game time
// (fixed 60 frames per second, so the picture is repeatable), write the last
// frame as a PNG, quit.
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace game_app {

struct ScreenshotOption {
    std::filesystem::path file;
    float seconds = 1.0f;
};

// Takes both options out of `args`; nothing when --screenshot is absent.
// Throws std::invalid_argument on a missing file name or a bad number.
std::optional<ScreenshotOption> take_screenshot_option(std::vector<std::string>& args);

}  // namespace game_app
