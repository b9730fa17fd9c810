#pragma once
// Analytics: starts the backend client in the second start-up phase and records the entry into the game.
#include "client/core/client_module.h"

namespace GameClient {

class ModAnalytics : public ClientModule {};

}  // namespace GameClient
