#pragma once
// One pay order: a store product as the backend service lists it (or as the
// build's offline list "OfflineIAP" holds it), the start of its payment, and
// the query of the installation's paid results.
//
// A paid-result element may name its order ("orderId", text or number): each
// [item id, amount] it yields then carries that id as its node name, so that
// the grant can tell a result reported again from a new one.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "foundation/json/json.h"
#include "services/host/native_delegate.h"

namespace GameClient {

class KorviGamePayOrder {
public:
    using JObject = KorviPlugin::Data::Json::JObject;
    using JArray = KorviPlugin::Data::Json::JArray;
    template <class T>
    using JRef = KorviPlugin::Data::Json::JRef<T>;

    // The host's payment: the order object and the handler of its result (an
    // object when the payment went through, null when it did not).
    using NativePayFunc = std::function<void(const NativeResult& order, NativeCallback handler)>;
    using OrderList = std::vector<std::shared_ptr<KorviGamePayOrder>>;
    using ListHandler = std::function<void(const OrderList& orders)>;
    // The paid items, or null when the query failed.
    using ResultHandler = std::function<void(const JRef<JArray>& results)>;

    // From an order object: "id", "name", "payload" (array), "info" (object),
    // "usPrice", "cnPrice" (numbers) and "order" are required, "googlePlayID"
    // is the store id (empty when absent). std::invalid_argument naming the
    // member when one is missing or of the wrong kind.
    explicit KorviGamePayOrder(const JObject& json, bool offline = false);

    // The store's orders: from the service ("Order.GetList") when `offineIAP`
    // is empty, else parsed from it (marked offline, no request). Elements that
    // are not orders are logged and skipped; any error gives an empty list.
    // `cb` is always called.
    static void GetOrderList(ListHandler cb, const std::string& offineIAP);
    // Pays `count` of this order: an offline order goes straight to the host;
    // an online one is first created at the service ("Order.CreateOrder"),
    // whose failure answers null.
    void StartPay(std::int32_t count, const JObject& otherInfo, const NativePayFunc& nativePayFunc,
                  NativeCallback cb) const;
    // The items of every paid order ("Order.GetPayResult"): each order's
    // payload repeated "count" times. Elements that lack "payload" or "count"
    // are logged and skipped; a reply that is not an array answers null.
    static void GetPayResult(ResultHandler cb);
    // {"id", "name", "storeID", "uid", "usPrice", "cnPrice"}: the host's "restore" object.
    JRef<JObject> ToJson() const;

    std::int32_t ID = 0;
    std::string Name;
    JRef<JArray> Payload;
    JRef<JObject> Info;
    float UsPrice = 0;
    float CnPrice = 0;
    std::int32_t OrderIndex = 0;
    std::string StoreID;
    bool isOffine = false;
};

}  // namespace GameClient
