#pragma once
// Survival stage rows ("SurvivalData"), each with its layout, drops and run record.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "client/data/level_layout.h"
#include "client/data/table_rows.h"

namespace GameClient {

class SurvivalInfo;

class SurvivalData {
public:
    // The row; a layout or drop text that is not valid is logged and gives an
    // empty layout or drop list.
    explicit SurvivalData(const TableRows& row);
    SurvivalData(const SurvivalData&) = delete;
    SurvivalData& operator=(const SurvivalData&) = delete;

    std::int32_t ID = 0;
    std::string Description;
    std::string Scene;
    GameClient::Level Level;
    std::vector<DropItem> DropItems;
    std::int32_t DifficultRate = 0;
    // Level gain of the monsters: + Resetlevel x waves so far / 20.
    std::int32_t Resetlevel = 0;
    std::int32_t WaveCount = 0;
    std::shared_ptr<SurvivalInfo> MySurvivalInfo;
};

}  // namespace GameClient
