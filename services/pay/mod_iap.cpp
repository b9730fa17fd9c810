#include "services/pay/mod_iap.h"

#include <memory>

#include "foundation/security/player_prefs_aes.h"

namespace GameClient {

void ModIAP::InitData(JsonLiteDB& db) {
    iapDatas.Load(
        db, "IAP", "ID", [](const TableRows& rows) { return std::make_unique<IAPData>(rows); },
        [](const IAPData& pack) { return pack.ID; });
    reviveIAPData = iapDatas.Item(KorviPlugin::Security::PlayerPrefsAES::GetInt("reviveID", 6));
}

}  // namespace GameClient
