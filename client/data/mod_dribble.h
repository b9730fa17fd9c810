#pragma once
// The kill-streak bonuses of the "Dribble" table, one row per tier of ten kills.
#include <cstdint>

#include "client/core/client_module.h"
#include "client/data/row_table.h"
#include "client/data/side_data.h"

namespace GameClient {

class ModDribble : public ClientModule {
public:
    void InitData(JsonLiteDB& db) override;

    // The row of a streak's tier: the streak capped at 51 and rounded down to a
    // multiple of 10 (0-9 tier 0, 10-19 tier 10, 50 and more tier 50); null when
    // the table has no row for the tier.
    DribbleData* GetDribbleDataByCount(std::int32_t count) const;

    RowTable<DribbleData> DribbleDatas;
};

}  // namespace GameClient
