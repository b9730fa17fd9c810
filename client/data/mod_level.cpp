/*
 * Loads the level rows, links them to their maps and builds a run record for each. The map rows
 * must be loaded before InitData, and the level rows before InitInfo.
 */
#include "client/data/mod_level.h"

#include "client/core/client.h"
#include "client/data/mod_map.h"
#include "client/game/level_info.h"
#include "client/player/player_info.h"
#include "client/player/save_point.h"
#include "engine/base/log.h"

namespace GameClient {

void ModLevel::InitData(JsonLiteDB& db) {
    ModMap* maps = Client::Map();
    // Emptied before loading, since the loop at the end appends and a second load would list
    // levels twice.
    if (maps)
        for (MapData* map : maps->GetMapList()) map->Levels.clear();
    levelDict.Load(
        db, "LevelData", "ID", [&](const TableRows& rows) { return std::make_unique<LevelData>(rows, maps); },
        [](const LevelData& level) { return level.ID; });
    // Each map lists its levels in table order.
    for (LevelData* level : levelDict.All()) level->MapData->Levels.push_back(level);
}

void ModLevel::InitInfo(const nlohmann::ordered_json& json) {
    (void)json;
    levelList.clear();
    for (LevelData* level : levelDict.All()) levelList[level->ID] = LevelInfo::Create(*level);
}

void ModLevel::ResetData() {
    PlayerInfo* player = Client::Player();
    // If the table lacks 7001, the save point names no level and GetSavePoint answers null.
    if (player && player->SavePoint) player->SavePoint->CurrentLevel = Item(7001);
}

std::shared_ptr<LevelInfo> ModLevel::GetSavePoint() {
    PlayerInfo* player = Client::Player();
    if (!player || !player->SavePoint) return nullptr;
    // The live state is restored first, even when the save point turns out to name no level.
    player->ReadSavePoint();
    const LevelData* level = player->SavePoint->CurrentLevel;
    if (Client::ShowLog())
        engine::log::info("[Client] Read Save point " + (level ? std::to_string(level->ID) : std::string("none")));
    return level ? level->MyLevelInfo : nullptr;
}

}  // namespace GameClient
