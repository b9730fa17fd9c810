/*
 * Asks the deployment settings at each call and caches nothing here.
 */
#include "services/host/defines.h"

#include "engine/settings/deployment.h"

namespace GameClient {

std::string Defines::Korvi_GAME_CENTER_APPID() { return engine::deployment::get("app_id"); }

}  // namespace GameClient
