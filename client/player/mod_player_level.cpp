/*
 * Loads the player-level table and keys each row by its own Level, which GetExp and ReadSavePoint
 * look up.
 */
#include "client/player/mod_player_level.h"

namespace GameClient {

void ModPlayerLevel::InitData(JsonLiteDB& db) {
    PlayerLevels.Load(
        db, "PlayerLevel", "Level", [](const TableRows& rows) { return std::make_unique<PlayerLevelData>(rows); },
        [](const PlayerLevelData& row) { return row.Level; });
}

}  // namespace GameClient
