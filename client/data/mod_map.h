#pragma once
// The map table "MapData": the story chapters.
#include <cstdint>
#include <memory>
#include <vector>

#include "client/core/client_module.h"
#include "client/data/map_data.h"
#include "client/data/row_table.h"

namespace GameClient {

class ModMap : public ClientModule {
public:
    void InitData(JsonLiteDB& db) override;

    // The map row; null when the table lacks it.
    MapData* Item(std::int32_t MapID) const { return mapDict.Item(MapID); }
    MapData* operator[](std::int32_t MapID) const { return Item(MapID); }
    // Every map in table order.
    std::vector<MapData*> GetMapList() const { return mapDict.All(); }

    RowTable<MapData> mapDict;
    // A list of map rows; nothing fills it.
    std::vector<MapData*> mapList;
};

}  // namespace GameClient
