#pragma once
// Level rows ("LevelData"): one fight area of a level scene each, chained
// through a chapter by their next-level ids, with the layout of the area's
// waves and the drops.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "client/data/level_layout.h"
#include "client/data/table_rows.h"
#include "engine/math/vector.h"

namespace GameClient {

class LevelInfo;
class MapData;
class ModMap;

class LevelData {
public:
    // The row; the map row of "MapID" comes from `maps` (the level module adds
    // the level to its list). A layout or drop text that is not valid is logged and gives an
    // empty layout or drop list. TableDataError for a missing column, a
    // "Coordinate" that is not two integers joined by "-", or a "MapID" the
    // map table lacks.
    LevelData(const TableRows& row, ModMap* maps);
    LevelData(const LevelData&) = delete;
    LevelData& operator=(const LevelData&) = delete;

    // The level row of NextLevelID; null when there is none.
    LevelData* NextLevel() const;

    std::int32_t ID = 0;
    engine::Vector2 Coordinate{};
    GameClient::MapData* MapData = nullptr;
    std::int32_t NextLevelID = 0;
    // The engine scene of the level.
    std::string Scene;
    // Difficulty factor of the monsters' hit points and attack power.
    float Diffuse = 0;
    GameClient::Level Level;
    std::vector<std::string> Names;
    std::vector<DropItem> DropItems;
    // The level's run record (made when the save has been read).
    std::shared_ptr<LevelInfo> MyLevelInfo;
    // Moving on to this level clears the profile's passed flag.
    bool SavePoint = false;
    // The level offers a shop point after an area.
    bool ShopPoint = false;
};

// Reads the layout / drop text of a level or survival row. A text that is not
// valid logs "[Client] Level <id> Level Data Json format error ! Please check it"
// (drops: "<dropPrefix> <id> Drop Item Json format error ! Please check it") with
// the reason, and gives an empty layout / drop list.
GameClient::Level ReadLayoutCell(const std::string& text, std::int32_t id);
std::vector<DropItem> ReadDropCell(const std::string& text, const std::string& dropPrefix, std::int32_t id);

}  // namespace GameClient
