#pragma once
// The analytics facade: custom events go to the host (as "reportEvent"); the
// other hooks are kept for their callers and do nothing.
#include <cstdint>
#include <string>

#include "engine/scene/component.h"
#include "services/host/mod_native.h"

namespace GameClient {

struct CostInfo;

class AnalyticsMgr : public engine::Component {
public:
    // The event with the single parameter "count" = 1.
    static void SetEvent(const std::string& eventID);
    // The event with the caller's parameters; nothing is sent for none.
    static void SetEvent(const std::string& eventID, const EventParameters& parameters);

    static void OnStart() {}
    static void OnUpdate() {}
    static void OnEnd() {}
    static void SetAccountID(const std::string& /*id*/) {}
    static void SetAccountName(const std::string& /*name*/) {}
    static void BeginLevel(std::int32_t /*level*/) {}
    static void CompletedLevel(std::int32_t /*level*/) {}
    static void FailLevel(std::int32_t /*level*/, bool /*isQuit*/) {}
    static void ItemPurchase(const std::string& /*itemName*/, std::int32_t /*count*/, std::int32_t /*costCount*/) {}
    static void ItemPurchase(const std::string& /*itemName*/, std::int32_t /*count*/, const CostInfo& /*cost*/) {}
    static void ItemUse(const std::string& /*itemName*/) {}
    static void CurrencyRequest(const std::string& /*orderId*/, const CostInfo& /*cost*/) {}
    static void CurrencySuccess(const std::string& /*orderId*/) {}
    static void CurrencyReward(std::int32_t /*count*/, bool /*isGold*/, const std::string& /*reason*/) {}
};

// Empty scene components kept for the scenes that name them.
class AnalyticsManager : public engine::Component {};
class NotificationManager : public engine::Component {};

}  // namespace GameClient
