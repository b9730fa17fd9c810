#pragma once
// Coin packs: the "Cash" table.
#include <cstdint>
#include <string>
#include <vector>

#include "client/core/client_module.h"
#include "client/data/row_table.h"

namespace GameClient {

// A coin pack (row of "Cash").
struct CashData {
    explicit CashData(const TableRows& row);
    std::int32_t ID = 0;
    std::string Name;
    // Price in diamonds.
    std::int32_t Price = 0;
    // Coins granted.
    std::int32_t Amount = 0;
    bool IsHot = false;
    std::string Icon;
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
