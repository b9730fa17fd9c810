/*
 * Loads the diamond packs, keeps the store's products and turns paid results into rewards.
 * InitData has to run first, since the pack lookups and the revive pack read its table. InitInfo
 * then subscribes to host prices, sends paid results through UpdateResults and rebuilds Products,
 * after which the host learns their kinds. The ids of granted orders are read from the encrypted
 * settings at each check, with no copy kept in memory.
 */
#include "services/pay/mod_iap.h"

#include <algorithm>
#include <exception>
#include <memory>
#include <set>

#include "client/core/client.h"
#include "engine/base/log.h"
#include "engine/scene/resources.h"
#include "foundation/resources/u_resources.h"
#include "foundation/security/player_prefs_aes.h"
#include "services/ads/tomorrow_refresh.h"
#include "services/config/mod_config.h"
#include "services/host/mod_native.h"
#include "services/spree/mod_spree.h"
#include "services/spree/shop_screens.h"
#include "services/spree/spree_data.h"

namespace GameClient {

using KorviPlugin::Data::Json::JNew;
using KorviPlugin::Data::Json::JObject;
using KorviPlugin::Data::Json::JToken;
using KorviPlugin::Security::PlayerPrefsAES;

void ModIAP::InitData(JsonLiteDB& db) {
    iapDatas.Load(
        db, "IAP", "ID", [](const TableRows& rows) { return std::make_unique<IAPData>(rows); },
        [](const IAPData& pack) { return pack.ID; });
    // Taken after the load because it points to a row of the table.
    reviveIAPData = iapDatas.Item(PlayerPrefsAES::GetInt("reviveID", 6));
}

void ModIAP::InitInfo(const nlohmann::ordered_json& /*json*/) {
    if (ModNative* native = Client::Native())
        priceUpdate_ = native->RegisterEvent("IAP.Update",
                                             [this](const NativeResult& prices) { OnPriceUpdate(prices); });
    // The module is looked up when the reply arrives instead of being captured, so a reply that
    // finds no module is dropped.
    QueryResults([](const JRef<JArray>& results) {
        if (ModIAP* iap = Client::IAP()) iap->UpdateResults(results, false);
    });
    // UpdateProducts runs this only while its handle still finds the module, which is what allows
    // the use of `this`.
    UpdateProducts([this] {
        auto kinds = JNew<JObject>();
        for (const auto& [id, product] : Products)
            kinds->Add(product->StoreID, static_cast<std::int32_t>(product->Type));
        ModNative::UpdatePrice(kinds);
    });
}

void ModIAP::OnPriceUpdate(const NativeResult& prices) {
    ModConfig* config = Client::Config();
    if (!config || !prices) return;
    const JRef<JToken> current = (*config)["IAPPrice"];
    // The merge works on a copy, so the configuration changes only through the new layer. Prices
    // the host does not mention stay: {"a": "1", "b": "2"} merged with {"b": "3"} gives {"a": "1",
    // "b": "3"}.
    JRef<JObject> merged = current && current->IsObject() ? current->Copy()->GetObject() : JNew<JObject>();
    merged->Merge(*prices);
    auto layer = JNew<JObject>();
    layer->Add("IAPPrice", merged);
    config->UpdateNativeConfig(layer);
}

void ModIAP::UpdateProducts(std::function<void()> cb) {
    std::string offline;
    // A resource that is absent or cannot be read leaves `offline` empty, which makes GetOrderList
    // ask the service.
    try {
        if (const auto resource = KorviPlugin::Update::UResources::Load<engine::TextResource>("OfflineIAP"))
            offline = resource->text();
    } catch (const std::exception& e) {
        engine::log::warning(std::string("[IAP] \"OfflineIAP\" not read: ") + e.what());
    }
    // The reply may come after the module is gone; the handle then gives null, and neither
    // Products nor `cb` is touched.
    engine::Handle<ModIAP> self = engine::Handle<ModIAP>(this);
    KorviGamePayOrder::GetOrderList(
        [self, cb = std::move(cb)](const KorviGamePayOrder::OrderList& orders) {
            ModIAP* iap = self.get();
            if (!iap) return;
            // Destroys the old products, so pointers obtained from GetProductList or Products end
            // here. If two orders share an id, the later one stays.
            iap->Products.clear();
            for (const auto& order : orders) iap->Products[order->ID] = std::make_unique<IAPProduct>(order);
            if (cb) cb();
        },
        offline);
}

namespace {

std::set<std::string> GrantedOrders() {
    std::set<std::string> ids;
    const auto array = KorviPlugin::Data::Json::JArray::OptParse(
        PlayerPrefsAES::GetString(ModIAP::kGrantedOrdersKey, "[]"));
    for (const auto& id : *array)
        if (id->IsString()) ids.insert(id->AsString());
    return ids;
}

// Overwrites the stored list, so `ids` must hold the earlier ids as well as the new ones.
void StoreGrantedOrders(const std::set<std::string>& ids) {
    auto array = JNew<KorviPlugin::Data::Json::JArray>();
    for (const std::string& id : ids) array->Add(id);
    PlayerPrefsAES::SetString(ModIAP::kGrantedOrdersKey, array->ToString());
}

}  // namespace

bool ModIAP::IsGranted(const std::string& orderId) { return GrantedOrders().contains(orderId); }

bool ModIAP::UpdateResults(const JRef<JArray>& results, bool /*isRestore*/) {
    if (!results || results->Count() == 0) return false;
    std::set<std::string> granted = GrantedOrders();
    std::set<std::string> newOrders;
    std::vector<AwardItem> items;
    for (const auto& element : *results) {
        const std::string& orderId = element->Name();
        // Checked against the ids granted before this call, not against newOrders: an order with
        // two goods and count 2 arrives as four elements of the same name, and all four must pass.
        // An element without a name has no order to check.
        if (!orderId.empty() && granted.contains(orderId)) {
            engine::log::info("[IAP] Order " + orderId + " was granted before: skipped");
            continue;
        }
        const auto item = AwardOf(*element);
        if (!item) {
            engine::log::warning("[IAP] A paid item that is not [item id, amount] is skipped");
            continue;
        }
        items.push_back(*item);
        // An id is noted only with an accepted item, so an order whose items were all skipped is
        // not marked as granted.
        if (!orderId.empty()) newOrders.insert(orderId);
    }
    // With nothing to grant, the settings and the no-ads flag stay as they were.
    if (items.empty()) return false;
    // The ids and the no-ads flag go into the stored settings before the
    // grant's save, which writes them with the new balances.
    granted.insert(newOrders.begin(), newOrders.end());
    if (!newOrders.empty()) StoreGrantedOrders(granted);
    PlayerPrefsAES::SetBool("IsNoADS", true);
    ShopScreens::Current().SetRewardItems(items);
    if (ModSpree* spree = Client::Spree()) spree->GetAllReward(items);
    if (TomorrowRefresh* refresh = TomorrowRefresh::Ins()) {
        refresh->IsNoADS = true;
        refresh->Save();
    }
    return true;
}

std::vector<IAPProduct*> ModIAP::GetProductList() const {
    std::vector<IAPProduct*> list;
    for (const auto& [id, product] : Products) list.push_back(product.get());
    // The map gives ascending ids and the sort is stable, so products with equal OrderIndex stay
    // in id order.
    std::stable_sort(list.begin(), list.end(),
                     [](const IAPProduct* a, const IAPProduct* b) { return a->OrderIndex < b->OrderIndex; });
    return list;
}

std::vector<IAPData*> ModIAP::GetAllIAPData() const {
    std::vector<IAPData*> list = iapDatas.All();
    std::stable_sort(list.begin(), list.end(),
                     [](const IAPData* a, const IAPData* b) { return a->Amount > b->Amount; });
    return list;
}

IAPData* ModIAP::GetIAPDataByDiamond(std::int32_t count) const {
    IAPData* above = nullptr;
    IAPData* largest = nullptr;
    for (IAPData* pack : iapDatas.All()) {
        // Strictly above: with packs of 60, 300 and 980, a count of 60 gives 300, and a count of
        // 980 finds none above and gives 980.
        if (pack->Amount > count && (!above || pack->Amount < above->Amount)) above = pack;
        if (!largest || pack->Amount > largest->Amount) largest = pack;
    }
    return above ? above : largest;
}

void ModIAP::SetReviveData(std::int32_t reviveID) {
    // Replaced before storing, so the setting and reviveIAPData use the same id: 4 and 11 both
    // become 6.
    if (reviveID < 5 || reviveID > 10) reviveID = 6;
    PlayerPrefsAES::SetInt("reviveID", reviveID);
    reviveIAPData = iapDatas.Item(reviveID);
}

}  // namespace GameClient
