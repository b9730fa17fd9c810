#pragma once
// The loading-screen hints of the "Hint" table.
#include <cstdint>
#include <vector>

#include "client/core/client_module.h"
#include "client/data/row_table.h"
#include "client/data/side_data.h"

namespace GameClient {

class ModHint : public ClientModule {
public:
    void InitData(JsonLiteDB& db) override;

    // The hint; null when the table lacks it.
    HintData* Item(std::int32_t ID) const { return HintDatas.Item(ID); }
    HintData* operator[](std::int32_t ID) const { return Item(ID); }
    // Every hint in table order.
    std::vector<HintData*> GetAlllHintDatas() const { return HintDatas.All(); }

    RowTable<HintData> HintDatas;
};

}  // namespace GameClient
