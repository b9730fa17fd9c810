#pragma once
// The player-level table "PlayerLevel": the experience of each player level.
#include <cstdint>

#include "client/core/client_module.h"
#include "client/data/row_table.h"
#include "client/data/side_data.h"

namespace GameClient {

class ModPlayerLevel : public ClientModule {
public:
    void InitData(JsonLiteDB& db) override;

    // The row of a player level; null when the table has none (above its top).
    PlayerLevelData* Item(std::int32_t level) const { return PlayerLevels.Item(level); }
    PlayerLevelData* operator[](std::int32_t level) const { return Item(level); }

    RowTable<PlayerLevelData> PlayerLevels;
};

}  // namespace GameClient
