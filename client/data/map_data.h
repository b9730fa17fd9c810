#pragma once
// Map rows ("MapData"): the story chapters, each with its levels in table order.
#include <cstdint>
#include <string>
#include <vector>

#include "client/data/table_rows.h"

namespace GameClient {

class LevelData;

class MapData {
public:
    // "ID", "Name", "SurviveName", "Description", "SurviveDes", "Chapter",
    // "BGMusic", "UnLockLevel"; no levels yet.
    explicit MapData(const TableRows& row);

    std::int32_t LevelNum() const { return static_cast<std::int32_t>(Levels.size()); }

    std::int32_t ID = 0;
    std::string Name;
    std::string SurviveName;
    std::string SurviveDes;
    std::string Description;
    std::string Chapter;
    // The music level play starts for the map's levels.
    std::string BGMusic;
    std::int32_t UnLockLevel = 0;
    // The map's levels in the order of the level table (filled by the level module).
    std::vector<LevelData*> Levels;
};

}  // namespace GameClient
