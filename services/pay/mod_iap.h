#pragma once
// In-app purchase: the diamond packs of the "IAP" table and the revive pack.
// The host's store, the pay orders and the pending results come with the
// platform services.
#include <vector>

#include "client/core/client_module.h"
#include "client/data/row_table.h"
#include "services/spree/pack_data.h"

namespace GameClient {

// A diamond pack (row of "IAP").
struct IAPData : PackData {
    using PackData::PackData;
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
