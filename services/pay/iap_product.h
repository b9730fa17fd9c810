#pragma once
// A store product built from a pay order: its displayed price, its purchase
// through the host's payment and its restore.
#include <cstdint>
#include <memory>
#include <string>

#include "services/pay/korvi_game_pay_order.h"

namespace GameClient {

// Other numbers from the service are carried unchanged.
enum class IAPProductType : std::int32_t { Consumable = 0, NonConsumable = 1 };

class IAPProduct {
public:
    using JObject = KorviGamePayOrder::JObject;
    using JArray = KorviGamePayOrder::JArray;
    template <class T>
    using JRef = KorviPlugin::Data::Json::JRef<T>;
    using ResultHandler = KorviGamePayOrder::ResultHandler;

    // A null order leaves every field empty.
    explicit IAPProduct(std::shared_ptr<KorviGamePayOrder> order);

    // "$" and the dollar price without trailing zeros, in Chinese "￥" and the
    // yuan price; the configuration's "IAPPrice" text for the store id wins.
    std::string LocalPrice() const;
    // Buys one. `callback` gets null when the purchase failed or was cancelled;
    // otherwise an offline order's payload, or for an online order the paid
    // results (queried again up to three times, 2 s apart, while the service
    // has none yet), or an empty array when `isOnline`.
    void Consumable(ResultHandler callback, bool isOnline) const;
    // Restores a NonConsumable product through the host: its goods, or null.
    void Restore(ResultHandler callback) const;

    // Retries of the pay-result query after a paid online order, and the pause between them.
    static constexpr int kResultRetries = 3;
    static constexpr float kResultRetrySeconds = 2.0f;

    std::int32_t ID = 0;
    std::string Name;
    std::string Desc;
    std::string ImgName;
    IAPProductType Type = IAPProductType::Consumable;
    JRef<JArray> Goods;
    float CNPrice = 0;
    float USPrice = 0;
    std::int32_t OrderIndex = 0;
    std::string StoreID;
    std::shared_ptr<KorviGamePayOrder> PayOrder;
    // {"productType", "desc", "payType"}: handed to the payment.
    JRef<JObject> OtherInfo;
};

}  // namespace GameClient
