#pragma once
// The host's leaderboards, initialised in the second start-up phase.
#include "client/core/client_module.h"

namespace GameClient {

class ModLeaderboard : public ClientModule {};

}  // namespace GameClient
