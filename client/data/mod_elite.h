#pragma once
// The elite table "EliteData".
#include "client/core/client_module.h"

namespace GameClient {

class ModElite : public ClientModule {};

}  // namespace GameClient
