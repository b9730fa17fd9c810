#pragma once
// Coin packs: the "Cash" table.
#include <cstdint>
#include <vector>

#include "client/core/client_module.h"
#include "client/data/row_table.h"
#include "services/spree/pack_data.h"

namespace GameClient {

// A coin pack (row of "Cash").
struct CashData : PackData {
    using PackData::PackData;
};

class ModCash : public ClientModule {
public:
    void InitData(JsonLiteDB& db) override;

    // The packs in table order.
    std::vector<CashData*> GetAllCashDatas() const { return CashDatas.All(); }
    // The pack; null when the table lacks it.
    CashData* Item(std::int32_t id) const { return CashDatas.Item(id); }

private:
    RowTable<CashData> CashDatas;
};

}  // namespace GameClient
