#pragma once
// Bundles: the "Spree" and "SpreeShow" tables (or the server's forms of them),
// the show points at which the game offers a bundle, the bundles for sale, and
// GetAllReward, the one road by which bundles, purchases and redeem codes
// grant their items. The screens are reached through ShopScreens.
//
// A bundle counts as bought once when the encrypted setting "HasBuySpree"
// followed by its pay code is 1 (the screens write it after a payment).
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "client/core/client_module.h"
#include "client/data/row_table.h"
#include "engine/scene/type_registry.h"
#include "foundation/json/json.h"
#include "services/spree/spree_data.h"

namespace GameClient {

class ModSpree : public ClientModule {
public:
    // The show info of the last show point reached while bundle display was on.
    std::optional<SpreeShowInfo> CurrentShowInfo;
    // The show points came from the server's form.
    bool isGetDataFormServer = false;
    // Bundles are offered at show points.
    bool ShowSpree = false;
    // The bundle dialog starts a paid bundle's purchase by itself.
    bool AutoBuy = false;
    // The pay boards ask before a purchase.
    bool ShouldConfirm = false;

    // Reads "Spree", then "SpreeShow".
    void InitData(JsonLiteDB& db) override;

    // The game has reached `point`: with the display on, its show info becomes
    // CurrentShowInfo. At BossLevelStart the paused level is resumed unless a
    // bundle is offered there that the player may still take.
    void OnArriveShowPoint(ShowPoint point);
    // The show info of a point; null (logged) when none.
    SpreeShowInfo* GetSpreeShowInfo(ShowPoint point) const;
    // The bundle; null (logged) when none.
    SpreeData* GetSpreeDataByID(std::int32_t id) const;
    // The real-money bundles still for sale (repeatable or not yet bought), by Sort.
    std::vector<SpreeData*> GetAllSpreeData() const;
    // Whether the once-only bundle with this pay code has been bought.
    static bool HasBought(std::int32_t payCode);

    // Grants every item in order, writes the save with the save point, then
    // refreshes the top bar and the HUD, shows the list in the purchase tip and
    // confirms the bundle dialog.
    void GetAllReward(const std::vector<AwardItem>& items);
    // Grants one item by the kind of its item row. Unknown items and amounts
    // of 0 or less are logged and skipped.
    void GetReward(const AwardItem& item);

    // The server's bundles replace the table's (an empty array changes nothing;
    // a malformed element is logged and skipped).
    void UpdateSpreeDatas(const KorviPlugin::Data::Json::JArray& array);
    // Element n of the array is [free id, paid id] of show point n (an empty
    // array changes nothing; a malformed element is logged and skipped).
    void UpdateSpreeShowInfos(const KorviPlugin::Data::Json::JArray& array);

    static void describe(engine::TypeBuilder<ModSpree>& t) {
        t.field("ShowSpree", &ModSpree::ShowSpree)
            .field("AutoBuy", &ModSpree::AutoBuy)
            .field("ShouldConfirm", &ModSpree::ShouldConfirm);
    }

private:
    RowTable<SpreeData> SpreeDatas;
    RowTable<SpreeShowInfo> SpreeShowInfos;
};

}  // namespace GameClient
