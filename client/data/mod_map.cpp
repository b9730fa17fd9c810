/*
 * Loads the chapter rows keyed by ID; ModLevel fills their Levels.
 */
#include "client/data/mod_map.h"

namespace GameClient {

void ModMap::InitData(JsonLiteDB& db) {
    mapDict.Load(
        db, "MapData", "ID", [](const TableRows& rows) { return std::make_unique<MapData>(rows); },
        [](const MapData& map) { return map.ID; });
}

}  // namespace GameClient
