/*
 * Finds input scripts under the source tree by name and decodes the save that a run left as
 * GameCache in its data folder.
 */
#include "tests/e2e/whole_game/whole_game_support.h"

#include "client/save/save_file.h"
#include "tests/support/test_paths.h"

namespace whole_game {

std::string Script(const std::string& name) {
    return (test::source_dir() / "tests/e2e/whole_game/scripts" / name).string();
}

nlohmann::ordered_json ReadSave(const std::filesystem::path& data) {
    return GameClient::SaveFile::Decode(data / "GameCache");
}

}  // namespace whole_game
