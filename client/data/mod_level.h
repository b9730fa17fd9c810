#pragma once
// The level table "LevelData": the fight areas of the story, chained through
// each chapter, with their layouts and drops.
#include <cstdint>
#include <map>
#include <memory>

#include "client/core/client_module.h"
#include "client/data/level_data.h"
#include "client/data/row_table.h"

namespace GameClient {

class ModLevel : public ClientModule {
public:
    // Reads "LevelData" (the map module supplies the map rows, which get their levels).
    void InitData(JsonLiteDB& db) override;
    // Builds the run record of every level row, in table order (the save has been read).
    void InitInfo(const nlohmann::ordered_json& json) override;
    // The save point's current level becomes level 7001.
    void ResetData() override;

    // The level row; null when the table lacks it.
    LevelData* Item(std::int32_t ID) const { return levelDict.Item(ID); }
    LevelData* operator[](std::int32_t ID) const { return Item(ID); }
    // Restores the player's live state from the save point and answers the run
    // record of its level (null when the save point names no level or the
    // records are not built).
    std::shared_ptr<LevelInfo> GetSavePoint();

    RowTable<LevelData> levelDict;
    // The run record of every level row by level id, built in InitInfo.
    std::map<std::int32_t, std::shared_ptr<LevelInfo>> levelList;
};

}  // namespace GameClient
