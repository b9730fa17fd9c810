#pragma once
// The map table "MapData".
#include "client/core/client_module.h"

namespace GameClient {

class ModMap : public ClientModule {};

}  // namespace GameClient
