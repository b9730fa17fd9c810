#pragma once
// The game module: current mode, map and run record, and the level scene load.
#include "client/core/client_module.h"

namespace GameClient {

class ModGame : public ClientModule {};

}  // namespace GameClient
