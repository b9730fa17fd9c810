#pragma once
// The player-level table "PlayerLevel".
#include "client/core/client_module.h"

namespace GameClient {

class ModPlayerLevel : public ClientModule {};

}  // namespace GameClient
