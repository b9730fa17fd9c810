#pragma once
// The level table "LevelData" and a level record per row.
#include "client/core/client_module.h"

namespace GameClient {

class ModLevel : public ClientModule {};

}  // namespace GameClient
