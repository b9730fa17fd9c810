#include "services/config/mod_analytics.h"

#include "client/core/client.h"
#include "engine/base/log.h"

namespace GameClient {

void ModAnalytics::OnEnterGame() {
    if (Client::Inited && Client::ShowLog()) engine::log::info("[Client] Entered the game");
}

}  // namespace GameClient
