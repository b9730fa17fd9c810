#include "services/config/mod_analytics.h"

#include <memory>

#include "client/core/client.h"
#include "engine/base/log.h"
#include "services/backend/korvi_game_center.h"
#include "services/config/mod_config.h"
#include "services/host/mod_native.h"

namespace GameClient {

void ModAnalytics::InitInfo(const nlohmann::ordered_json& /*json*/) {
    KorviGameCenter::Init(std::make_shared<ModConfig::GameConfig>());
    const std::string device = ModNative::GetDeviceID();
    KorviGameCenter::SetAccount(device, device);
}

void ModAnalytics::SetVaild() { KorviGameCenter::SetValid(); }

void ModAnalytics::OnEnterGame() {
    if (Client::Inited && Client::ShowLog()) engine::log::info("[Client] Entered the game");
}

}  // namespace GameClient
