#pragma once
// What the whole-game runs share: their input scripts and a look at the save.
#include <filesystem>
#include <string>

#include <nlohmann/json.hpp>

namespace whole_game {

// The path of an input script of tests/e2e/whole_game/scripts.
std::string Script(const std::string& name);

// The save file of a data folder, decrypted and parsed as the game reads it;
// throws (naming the reason) when it is not a usable save.
nlohmann::ordered_json ReadSave(const std::filesystem::path& data);

}  // namespace whole_game
