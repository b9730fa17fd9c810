/*
 * Builds pay orders from JSON and carries them through listing, payment and the query of paid
 * results. Online work goes through KorviGameCenter::RequestAPI, whose handler receives a network
 * error, a service error and a result; an offline list and the payment of an offline order need no
 * request. Orders meant for the host share the members set by HostOrder. A failed request is
 * logged and reaches the caller as an empty list or as null.
 */
#include "services/pay/korvi_game_pay_order.h"

#include <exception>
#include <stdexcept>

#include "engine/base/log.h"
#include "services/backend/korvi_game_center.h"

namespace GameClient {

using KorviPlugin::Data::Json::JNew;
using KorviPlugin::Data::Json::JToken;

namespace {

// `is` points to one of JToken's kind tests, so one helper serves the required members of the
// constructor. The kind is tested before the caller converts the value. The reference comes from
// `json` and is to be used while that object lives.
const JToken& Required(const KorviGamePayOrder::JObject& json, std::string_view name,
                       bool (JToken::*is)() const noexcept) {
    const JToken* member = json.Find(name);
    // The null test must come first: `is` can only be called on a member that was found.
    if (!member || !(member->*is)())
        throw std::invalid_argument("pay order member \"" + std::string(name) + "\" is missing or of the wrong kind");
    return *member;
}

// {"appId", "pkgType", "udid", "uid"} of the installation.
KorviPlugin::Data::Json::JRef<KorviGamePayOrder::JObject> InstallationParams() {
    // Without a configuration or a current user the members are still sent, as empty texts, so the
    // parameters keep their shape.
    const auto config = KorviGameCenter::AppConfig();
    auto params = JNew<KorviGamePayOrder::JObject>();
    params->Add("appId", config ? config->AppID() : std::string());
    params->Add("pkgType", config ? config->PkgType() : std::string());
    params->Add("udid", config ? config->UDID() : std::string());
    params->Add("uid", KorviGameCenter::CurUid().value_or(std::string()));
    return params;
}

KorviGamePayOrder::OrderList OrdersOf(const KorviGamePayOrder::JArray& array, bool offline) {
    KorviGamePayOrder::OrderList orders;
    for (const auto& element : array) {
        // The try sits inside the loop so that a bad element costs only itself: of three elements
        // whose second lacks "id", the first and the third are returned.
        try {
            const auto json = element->GetObject();
            // Thrown here to share the handler below, which logs and goes on with the next
            // element.
            if (!json) throw std::invalid_argument("not an object");
            orders.push_back(std::make_shared<KorviGamePayOrder>(*json, offline));
        } catch (const std::exception& e) {
            engine::log::warning(std::string("[IAP] Pay order skipped: ") + e.what());
        }
    }
    return orders;
}

}  // namespace

// Members are initialised in the order the class declares them, so with several bad ones the
// exception names the first: when "name" and "info" are both missing, it names "name". The store
// id does not go through Required, since an order may lack it.
KorviGamePayOrder::KorviGamePayOrder(const JObject& json, bool offline)
    : ID(Required(json, "id", &JToken::IsNumber).AsInt()),
      Name(Required(json, "name", &JToken::IsString).AsString()),
      Payload(Required(json, "payload", &JToken::IsArray).AsArray()),
      Info(Required(json, "info", &JToken::IsObject).AsObject()),
      UsPrice(Required(json, "usPrice", &JToken::IsNumber).AsFloat()),
      CnPrice(Required(json, "cnPrice", &JToken::IsNumber).AsFloat()),
      OrderIndex(Required(json, "order", &JToken::IsNumber).AsInt()),
      StoreID(json["googlePlayID"]->OptString()),
      isOffine(offline) {}

// With an offline text `cb` runs before this function returns; otherwise it runs from the
// request's handler. Callers have to cope with both.
void KorviGamePayOrder::GetOrderList(ListHandler cb, const std::string& offineIAP) {
    if (!offineIAP.empty()) {
        const auto array = KorviPlugin::Data::Json::JArray::OptParse(offineIAP);
        const OrderList orders = OrdersOf(*array, true);
        if (cb) cb(orders);
        return;
    }
    KorviGameCenter::RequestAPI(
        "Order.GetList", InstallationParams(),
        [cb = std::move(cb)](const auto& netErr, const auto& err, const JRef<JToken>& result) {
            // Starts empty, so an error or an unusable result still reaches `cb`, with no orders.
            // Only the errors are logged.
            OrderList orders;
            if (!netErr && !err && result && result->IsValid()) orders = OrdersOf(*result->OptArray(), false);
            else if (netErr || err)
                engine::log::warning("[IAP] Order.GetList failed: " + netErr.value_or(err.value_or("")));
            if (cb) cb(orders);
        });
}

namespace {

// The members every order object for the host shares.
KorviPlugin::Data::Json::JRef<KorviGamePayOrder::JObject> HostOrder(const KorviGamePayOrder& order, double usPrice,
                                                                    double cnPrice) {
    auto object = JNew<KorviGamePayOrder::JObject>();
    object->Add("id", order.ID);
    object->Add("name", order.Name);
    object->Add("storeID", order.StoreID);
    object->Add("uid", KorviGameCenter::CurUid().value_or(std::string()));
    // The prices are parameters because an online payment uses those the service returned for the
    // created order, while an offline payment and ToJson use the listed ones.
    object->Add("usPrice", usPrice);
    object->Add("cnPrice", cnPrice);
    return object;
}

}  // namespace

void KorviGamePayOrder::StartPay(std::int32_t count, const JObject& otherInfo, const NativePayFunc& nativePayFunc,
                                 NativeCallback cb) const {
    // Read before the request, since `otherInfo` is only a reference and may be gone when the
    // handler runs.
    const std::string desc = otherInfo["desc"]->OptString();
    const std::int32_t type = otherInfo["productType"]->OptInt(0);
    if (isOffine) {
        auto order = HostOrder(*this, UsPrice, CnPrice);
        order->Add("count", count);
        order->Add("desc", desc);
        order->Add("type", type);
        // The completion is handed to the host's payment, which then has to answer it; this branch
        // does not call it.
        if (nativePayFunc) nativePayFunc(order, std::move(cb));
        return;
    }
    auto params = InstallationParams();
    params->Add("id", ID);
    params->Add("count", count);
    params->Add("payType", otherInfo["payType"]->OptString());
    // The handler holds copies of the order, the texts and the payment function, so neither this
    // object nor the caller's arguments have to live until the reply.
    KorviGameCenter::RequestAPI(
        "Order.CreateOrder", params,
        [self = *this, count, desc, type, nativePayFunc, cb = std::move(cb)](const auto& netErr, const auto& err,
                                                                             const JRef<JToken>& result) {
            // Null covers each way to fail: an error, no result, or a result that is not an
            // object.
            const auto created = !netErr && !err && result ? result->GetObject() : nullptr;
            if (!created) {
                engine::log::warning("[IAP] Order.CreateOrder failed: " +
                                     netErr.value_or(err.value_or("the result is not an object")));
                if (cb) cb(nullptr);
                return;
            }
            auto order = HostOrder(self, (*created)["usPrice"]->OptDouble(0), (*created)["cnPrice"]->OptDouble(0));
            order->Add("orderId", (*created)["orderId"]->OptString());
            order->Add("count", count);
            order->Add("desc", desc);
            order->Add("type", type);
            const auto ext = (*created)["ext"]->GetObject();
            // "ext" is added even when the service sent no object for it, so an online order has
            // the member in either case.
            order->Add("ext", ext ? JRef<JToken>(ext) : JRef<JToken>(JNew<JObject>()));
            if (nativePayFunc) nativePayFunc(order, cb);
        });
}

namespace {

// The order id a paid-result element names; empty when none.
std::string OrderIdOf(const KorviGamePayOrder::JObject& paid) {
    // Text and number lead to one form: "17" and 17 give the same id, which matters because
    // granted ids are stored and compared as texts.
    const JToken* id = paid.Find("orderId");
    if (!id) return {};
    if (id->IsString()) return id->AsString();
    if (id->IsNumber()) return id->ToString();
    return {};
}

}  // namespace

void KorviGamePayOrder::GetPayResult(ResultHandler cb) {
    KorviGameCenter::RequestAPI(
        "Order.GetPayResult", InstallationParams(),
        [cb = std::move(cb)](const auto& netErr, const auto& err, const JRef<JToken>& result) {
            const auto paid = !netErr && !err && result ? result->GetArray() : nullptr;
            if (!paid) {
                engine::log::warning("[IAP] Order.GetPayResult failed: " +
                                     netErr.value_or(err.value_or("the result is not an array")));
                if (cb) cb(nullptr);
                return;
            }
            // A flat list of goods, without order boundaries: a payload [[1,100],[2,5]] with count
            // 2 gives [1,100], [2,5], [1,100], [2,5], and the node name is what still ties each to
            // its order.
            auto items = JNew<JArray>();
            for (const auto& element : *paid) {
                const auto order = element->GetObject();
                const auto payload = order ? (*order)["payload"]->GetArray() : nullptr;
                const auto count = order ? (*order)["count"]->GetInt() : std::nullopt;
                // A null `order` leaves `payload` null, so the test stops before `order` is
                // dereferenced. The last part also demands that the count is a number by kind, not
                // merely readable as one.
                if (!payload || !count || !(*order)["count"]->IsNumber()) {
                    engine::log::warning("[IAP] A paid result without \"payload\" or \"count\" is skipped");
                    continue;
                }
                const std::string orderId = OrderIdOf(*order);
                // A count of zero or less adds nothing and is not logged.
                for (std::int32_t n = 0; n < *count; ++n) {
                    for (const auto& goods : *payload) {
                        // Each repetition gets its own node, because the order id is written onto
                        // the node and must not alter the reply.
                        const auto copy = goods->Copy();
                        if (!orderId.empty()) copy->SetName(orderId);
                        items->Add(copy);
                    }
                }
            }
            // May be empty but is not null, which lets the caller tell "nothing paid" from a
            // failed query.
            if (cb) cb(items);
        });
}

KorviGamePayOrder::JRef<KorviGamePayOrder::JObject> KorviGamePayOrder::ToJson() const {
    return HostOrder(*this, UsPrice, CnPrice);
}

}  // namespace GameClient
