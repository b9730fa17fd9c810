#pragma once
// Deployment settings: values that differ per deployment and never live in the
// source (application ids, service addresses), by name.
//
// A value comes from the environment variable GAME_<NAME> (the name upper-cased,
// every character other than a letter or digit replaced by '_'), else from the
// text member of that name in the streaming-assets file config/deployment.json,
// else the caller's fallback. The file is read again on every call, so a test
// or a developer may change it while the game runs; a file that is not a JSON
// object is logged and treated as empty.
#include <filesystem>
#include <string>
#include <string_view>

namespace engine::deployment {

inline constexpr std::string_view kFileName = "config/deployment.json";

std::string get(std::string_view name, std::string_view fallback = {});
// The environment variable that replaces the setting.
std::string variable_of(std::string_view name);
std::filesystem::path file();

}  // namespace engine::deployment
