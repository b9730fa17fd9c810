#pragma once
// In-app purchase: the "IAP" table of diamond packs and the revive pack, the
// store's products (pay orders of the backend service or of the build's
// offline list), the host's store prices, and the grant of paid results,
// which also switches ordinary advertisements off for good.
//
// Paid results are fetched and granted at every start. The service reports a
// paid order until it stops doing so; a result whose items carry their order
// id (see korvi_game_pay_order.h) is granted once: the ids granted are kept in
// the encrypted setting "IAPGrantedOrders" (a JSON array of texts), stored by
// the same write as the save and the balances the grant changed.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "client/core/client_module.h"
#include "client/data/row_table.h"
#include "engine/events/event.h"
#include "services/pay/iap_product.h"
#include "services/spree/cost_info.h"
#include "services/spree/pack_data.h"

namespace GameClient {

// A diamond pack (row of "IAP"); its cost is real money, the pay code its id.
struct IAPData : PackData {
    explicit IAPData(const TableRows& row) : PackData(row), CostInfo(GameClient::CostType::RMB, ID, Price * 100) {}
    GameClient::CostInfo CostInfo;
};

class ModIAP : public ClientModule {
public:
    using JArray = KorviGamePayOrder::JArray;
    template <class T>
    using JRef = KorviPlugin::Data::Json::JRef<T>;
    using ResultHandler = KorviGamePayOrder::ResultHandler;

    static constexpr const char* kGrantedOrdersKey = "IAPGrantedOrders";

    // Reads "IAP"; the revive pack is the one named by the encrypted setting "reviveID" (default 6).
    void InitData(JsonLiteDB& db) override;
    // Listens to the host's "IAP.Update" prices, grants the paid results the
    // service reports, then updates the products and sends the host their kinds ("updatePrice").
    void InitInfo(const nlohmann::ordered_json& json) override;

    // Rebuilds the products from the order list, then calls `cb`.
    void UpdateProducts(std::function<void()> cb = {});
    static void QueryResults(ResultHandler handler) { KorviGamePayOrder::GetPayResult(std::move(handler)); }
    // Grants paid results ([item id, amount] each) with ModSpree::GetAllReward
    // and sets the no-ads flag. Items of an order granted before are skipped
    // (logged), as are elements that are not [item id, amount]. False when
    // nothing was granted. `isRestore` changes nothing.
    bool UpdateResults(const JRef<JArray>& results, bool isRestore);
    // Whether the paid order with this id has been granted.
    static bool IsGranted(const std::string& orderId);

    // The products by OrderIndex.
    std::vector<IAPProduct*> GetProductList() const;
    // The packs, most diamonds first.
    std::vector<IAPData*> GetAllIAPData() const;
    // The pack with the fewest diamonds above `count`, else the largest; null without packs.
    IAPData* GetIAPDataByDiamond(std::int32_t count) const;
    // Ids 5 to 10 stay, any other becomes 6; stored as "reviveID".
    void SetReviveData(std::int32_t reviveID);
    IAPData* Item(std::int32_t id) const { return iapDatas.Item(id); }

    // The current products by id; rebuilt by UpdateProducts.
    std::map<std::int32_t, std::unique_ptr<IAPProduct>> Products;
    // The pack offered for a paid revive; null when the table lacks it.
    IAPData* reviveIAPData = nullptr;

private:
    // The host's "IAP.Update": store prices merged into the configuration's "IAPPrice".
    void OnPriceUpdate(const NativeResult& prices);

    RowTable<IAPData> iapDatas;
    engine::Subscription priceUpdate_;
};

}  // namespace GameClient
