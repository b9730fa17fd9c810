/*
 * Builds a product from a pay order and runs its purchase or restore through the host bridge. The
 * constructor copies the order's fields and fills OtherInfo, which a purchase later hands to the
 * order's StartPay. When the host answers, the caller gets null for a failure, the order's
 * payload, an empty array, or the paid results queried from the service. Those results are passed
 * on after the product list has been updated, if the purchase module exists.
 */
#include "services/pay/iap_product.h"

#include <charconv>

#include "client/core/client.h"
#include "engine/base/log.h"
#include "foundation/localization/localization.h"
#include "services/config/mod_config.h"
#include "services/host/mod_native.h"
#include "services/pay/mod_iap.h"

namespace GameClient {

using KorviPlugin::Data::Json::JNew;
using KorviPlugin::Data::Json::JToken;

IAPProduct::IAPProduct(std::shared_ptr<KorviGamePayOrder> order) : PayOrder(std::move(order)) {
    // Without an order OtherInfo is not filled here; Consumable and Restore therefore test
    // PayOrder before they use anything else of the product.
    if (!PayOrder) return;
    const JObject& info = *PayOrder->Info;
    ID = PayOrder->ID;
    Name = info["name"]->OptString();
    Desc = info["desc"]->OptString();
    ImgName = info["img"]->OptString();
    Type = info["type"]->OptEnum(IAPProductType::Consumable);
    Goods = PayOrder->Payload;
    CNPrice = PayOrder->CnPrice;
    USPrice = PayOrder->UsPrice;
    OrderIndex = PayOrder->OrderIndex;
    StoreID = PayOrder->StoreID;
    OtherInfo = JNew<JObject>();
    OtherInfo->Add("productType", static_cast<std::int32_t>(Type));
    OtherInfo->Add("desc", Desc);
    const ModConfig* config = Client::Config();
    OtherInfo->Add("payType", config ? config->TypeName : std::string());
}

namespace {

// The shortest decimal text that reads back as the value: 0.99 -> "0.99", 6 -> "6".
std::string Decimal(float value) {
    char text[32];
    // to_chars writes no terminating zero, so the returned end pointer sets the length.
    const auto end = std::to_chars(text, text + sizeof text, value).ptr;
    return std::string(text, end);
}

}  // namespace

std::string IAPProduct::LocalPrice() const {
    std::string price = KorviPlugin::Localization::Localization::Language() == LanguageEnum::zh
                            ? "\xEF\xBF\xA5" + Decimal(CNPrice)
                            : "$" + Decimal(USPrice);
    if (const ModConfig* config = Client::Config()) {
        const JRef<JToken> prices = (*config)["IAPPrice"];
        if (prices && prices->IsValid() && !StoreID.empty()) {
            const JRef<JToken> local = (*prices)[StoreID];
            // The configured entry replaces the whole text, currency sign included, so it has to
            // carry its own.
            if (local && local->IsValid()) price = local->IsString() ? local->AsString() : local->ToString();
        }
    }
    return price;
}

namespace {

// The paid results after an online payment; an empty or failed answer is
// asked again: the service may not have recorded the payment yet.
void QueryPaid(ModIAP::ResultHandler callback, int retriesLeft) {
    KorviGamePayOrder::GetPayResult([callback = std::move(callback), retriesLeft](const auto& results) mutable {
        const bool none = !results || results->Count() == 0;
        ModIAP* iap = Client::IAP();
        // With retriesLeft at 2, answers that stay empty lead to three queries in all. The delay
        // runs on the purchase module, so without that module the first answer is final.
        if (none && retriesLeft > 0 && iap) {
            iap->call_later(IAPProduct::kResultRetrySeconds, [callback = std::move(callback), retriesLeft]() mutable {
                QueryPaid(std::move(callback), retriesLeft - 1);
            });
            return;
        }
        // Once no retry is left, a null answer is reported as null, while an empty array continues
        // below and reaches the caller as an empty array.
        if (!results) {
            if (callback) callback(nullptr);
            return;
        }
        if (!iap) {
            if (callback) callback(results);
            return;
        }
        iap->UpdateProducts([callback = std::move(callback), results] {
            if (callback) callback(results);
        });
    });
}

}  // namespace

void IAPProduct::Consumable(ResultHandler callback, bool isOnline) const {
    ModNative* native = Client::Native();
    if (!PayOrder || !native) {
        if (callback) callback(nullptr);
        return;
    }
    // Captures the order, not the product: the products are rebuilt while a payment runs.
    auto pay = [native](const NativeResult& order, NativeCallback handler) {
        native->Order(order, std::move(handler));
    };
    PayOrder->StartPay(1, *OtherInfo, pay,
                       [order = PayOrder, callback = std::move(callback), isOnline](const NativeResult& result) {
                           if (!result) {
                               if (callback) callback(nullptr);
                           } else if (order->isOffine) {
                               // The flag is read through the shared order when the answer
                               // arrives, not when the payment starts.
                               if (callback) callback(order->Payload);
                           } else if (!isOnline) {
                               // The enclosing lambda is not mutable, so its captured callback is
                               // const and is copied here rather than moved.
                               QueryPaid(callback, kResultRetries);
                           } else if (callback) {
                               // An online caller gets an empty array, which tells a completed
                               // payment apart from the null of a failed one.
                               callback(JNew<JArray>());
                           }
                       });
}

void IAPProduct::Restore(ResultHandler callback) const {
    ModNative* native = Client::Native();
    if (!PayOrder || !native) {
        if (callback) callback(nullptr);
        return;
    }
    if (Type != IAPProductType::NonConsumable) {
        engine::log::warning("This Product is not NonConsumable, can not restore!");
        if (callback) callback(nullptr);
        return;
    }
    // Captures the goods instead of the product, so the answer can still be handled after the
    // product has been rebuilt. Any non-null result counts as restored; its content is not
    // examined.
    native->Restore(PayOrder->ToJson(), [goods = Goods, callback = std::move(callback)](const NativeResult& result) {
        if (callback) callback(result ? goods : nullptr);
    });
}

}  // namespace GameClient
