/*
 * Sends a redeem code to the backend service and turns the reply into award items. GetChangeReward
 * opens the waiting dialog if asked, sends the request and, in its handler, filters the result
 * through RewardsOf, shares the items with the shop screens, closes the dialog and reports to the
 * caller. It grants nothing itself.
 */
#include "services/spree/interface.h"

#include "client/core/client.h"
#include "engine/base/log.h"
#include "foundation/json/json.h"
#include "foundation/localization/localization.h"
#include "services/backend/korvi_game_center.h"
#include "services/spree/shop_screens.h"
#include "services/spree/spree_data.h"

namespace GameClient {

using KorviPlugin::Data::Json::JNew;
using KorviPlugin::Data::Json::JObject;
using KorviPlugin::Data::Json::JRef;
using KorviPlugin::Data::Json::JToken;
using KorviPlugin::Localization::Localization;

void Interface::ShowWaiting(bool isShow) { ShopScreens::Current().ShowWaiting(isShow); }

std::string Interface::GetLangStr() {
    switch (Localization::Language()) {
        case LanguageEnum::zh: return "zh_CN";
        case LanguageEnum::zht: return "zh_TW";
        default: return "en_US";
    }
}

namespace {

// The elements of a redeem result that are [item id, amount] (strict integers).
std::vector<AwardItem> RewardsOf(const JRef<JToken>& result) {
    // Stays empty when there is no result or it is not an array; the caller cannot tell this from
    // an empty array.
    std::vector<AwardItem> items;
    const auto array = result ? result->GetArray() : nullptr;
    if (!array) return items;
    for (const auto& element : *array) {
        if (const auto item = AwardOf(*element)) items.push_back(*item);
        else engine::log::warning("[UseRedeemCode] A result element that is not [item id, amount] is skipped");
    }
    return items;
}

}  // namespace

void Interface::GetChangeReward(bool isNeedWait, const std::string& exchangeCode, RedeemDone ondone) {
    if (isNeedWait) ShowWaiting(true);
    const auto config = KorviGameCenter::AppConfig();
    auto params = JNew<JObject>();
    params->Add("appId", config ? config->AppID() : std::string());
    params->Add("pkgType", config ? config->PkgType() : std::string());
    params->Add("uid", KorviGameCenter::CurUid().value_or(std::string()));
    params->Add("code", exchangeCode);
    params->Add("lang", GetLangStr());
    // Text for the log lines, holding the code's length in place of the code.
    const std::string request = "Client.UseRedeemCode (a code of " + std::to_string(exchangeCode.size()) +
                                " characters)";
    KorviGameCenter::RequestAPI(
        "Client.UseRedeemCode", params,
        [isNeedWait, request, ondone = std::move(ondone)](const std::optional<std::string>& netErr,
                                                          const std::optional<std::string>& err,
                                                          const JRef<JToken>& result) {
            std::vector<AwardItem> items;
            if (!netErr && !err) {
                if (Client::ShowLog())
                    engine::log::info("[UseRedeemCode] info: " + request +
                                      ", ret: " + (result ? result->ToString() : std::string("none")));
                items = RewardsOf(result);
                // Set before `ondone` runs, so the completion already finds the new list there. A
                // result without usable items replaces the old list with an empty one.
                ShopScreens::Current().SetRewardItems(items);
            } else if (Client::ShowLog()) {
                engine::log::info("[UseRedeemCode] info: " + request + ", netErr: " + netErr.value_or("") +
                                  ", err: " + err.value_or(""));
            }
            // Closed before `ondone`, so that a waiting dialog the completion opens for its own
            // work is not closed by this request. Only a call that opened the dialog closes it.
            if (isNeedWait) ShowWaiting(false);
            if (ondone) ondone(netErr, err, items);
        });
}

}  // namespace GameClient
