#pragma once
// In-app purchase: the diamond packs of the "IAP" table and the revive pack.
// The host's store, the pay orders and the pending results come with the
// platform services.
#include <cstdint>
#include <string>
#include <vector>

#include "client/core/client_module.h"
#include "client/data/row_table.h"

namespace GameClient {

// A diamond pack (row of "IAP").
struct IAPData {
    explicit IAPData(const TableRows& row);
    std::int32_t ID = 0;
    std::string Name;
    // Price in the store's currency.
    std::int32_t Price = 0;
    // Diamonds granted.
    std::int32_t Amount = 0;
    bool IsHot = false;
    std::string Icon;
};

class ModIAP : public ClientModule {
public:
    // Reads "IAP"; the revive pack is the one named by the encrypted setting "reviveID" (default 6).
    void InitData(JsonLiteDB& db) override;

    std::vector<IAPData*> GetAllIAPData() const { return iapDatas.All(); }
    // The pack offered for a paid revive; null when the table lacks it.
    IAPData* reviveIAPData = nullptr;

private:
    RowTable<IAPData> iapDatas;
};

}  // namespace GameClient
