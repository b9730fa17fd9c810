/*
 * Loads the streak bonuses keyed by BatterCount and finds a streak's row by integer division.
 */
#include "client/data/mod_dribble.h"

#include <algorithm>

namespace GameClient {

void ModDribble::InitData(JsonLiteDB& db) {
    DribbleDatas.Load(
        db, "Dribble", "BatterCount", [](const TableRows& rows) { return std::make_unique<DribbleData>(rows); },
        [](const DribbleData& row) { return row.BatterCount; });
}

DribbleData* ModDribble::GetDribbleDataByCount(std::int32_t count) const {
    // 37 gives 3 * 10 = 30; 73 is capped to 51 and gives 50.
    return DribbleDatas.Item(std::min(count, 51) / 10 * 10);
}

}  // namespace GameClient
