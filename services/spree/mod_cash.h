#pragma once
// Coin packs: the "Cash" table.
#include "client/core/client_module.h"

namespace GameClient {

class ModCash : public ClientModule {};

}  // namespace GameClient
