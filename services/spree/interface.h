#pragma once
// Redeem codes: the request to the backend service, the network-waiting
// dialog around it and the address of the form-post queue.
//
// Privacy: the request's log lines name the API and the code's length, never
// the code or the account id.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "client/data/item_data.h"
#include "engine/scene/component.h"
#include "engine/scene/type_registry.h"

namespace GameClient {

class Interface : public engine::Component {
public:
    // (network error, service error, the items granted): at most one error is
    // set; the items are those of a result, empty on an error.
    using RedeemDone = std::function<void(const std::optional<std::string>& netErr,
                                          const std::optional<std::string>& err, const std::vector<AwardItem>& items)>;

    // The address of the form-post queue: DebugURL when isDebug, else ProductURL (set at creation).
    static inline std::string url;
    bool isDebug = false;
    std::string DebugURL;
    std::string ProductURL;

    // Redeems `exchangeCode` ("Client.UseRedeemCode"). A result's elements that
    // are [item id, amount] become the shared reward list and reach `ondone`
    // (others are logged and skipped); a result that is not an array yields
    // none. On an error the shared list stays as it was. The waiting dialog
    // (shown when `isNeedWait`) is closed and `ondone` runs in every case.
    // The caller grants the items (ModSpree::GetAllReward) when neither error is set.
    static void GetChangeReward(bool isNeedWait, const std::string& exchangeCode, RedeemDone ondone);
    // Opens or closes the network-waiting dialog (see ShopScreens::ShowWaiting).
    static void ShowWaiting(bool isShow);
    // "zh_CN" for simplified Chinese, "zh_TW" for traditional, otherwise "en_US".
    static std::string GetLangStr();

    static void describe(engine::TypeBuilder<Interface>& t) {
        t.field("isDebug", &Interface::isDebug)
            .field("DebugURL", &Interface::DebugURL)
            .field("ProductURL", &Interface::ProductURL);
    }

protected:
    void on_create() override { url = isDebug ? DebugURL : ProductURL; }
};

}  // namespace GameClient
