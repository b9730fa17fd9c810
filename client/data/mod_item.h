#pragma once
// The item table "ItemData".
#include "client/core/client_module.h"

namespace GameClient {

class ModItem : public ClientModule {};

}  // namespace GameClient
