#include "services/config/mod_analytics.h"

#include <sys/utsname.h>

#include <memory>

#include "client/core/analytics_events.h"
#include "client/core/client.h"
#include "engine/base/log.h"
#include "services/backend/korvi_game_center.h"
#include "services/config/analytics_mgr.h"
#include "services/config/mod_config.h"
#include "services/host/mod_native.h"

namespace GameClient {

void ModAnalytics::on_create() {
    AnalyticsEvents::SetSender([](const std::string& eventId) { AnalyticsMgr::SetEvent(eventId); });
}

void ModAnalytics::InitInfo(const nlohmann::ordered_json& /*json*/) {
    KorviGameCenter::Init(std::make_shared<ModConfig::GameConfig>());
    const std::string device = ModNative::GetDeviceID();
    KorviGameCenter::SetAccount(device, device);
    AnalyticsMgr::OnStart();
}

void ModAnalytics::SetVaild() { KorviGameCenter::SetValid(); }

void ModAnalytics::OnEnterGame() {
    if (!Client::Inited) return;
    if (Client::ShowLog()) engine::log::info("[Client] Entered the game");
    utsname system{};
    const std::string name = uname(&system) == 0 ? system.nodename : "";
    AnalyticsMgr::SetAccountID(name);
    AnalyticsMgr::SetAccountName(name);
}

void ModAnalytics::on_update() {
    if (Client::Inited) AnalyticsMgr::OnUpdate();
}

void ModAnalytics::on_application_pause(bool paused) {
    if (!Client::Inited) return;
    if (paused) AnalyticsMgr::OnEnd();
    else AnalyticsMgr::OnStart();
}

void ModAnalytics::on_destroy() {
    AnalyticsEvents::SetSender({});
    if (Client::Inited) AnalyticsMgr::OnEnd();
}

}  // namespace GameClient
