#pragma once
// The key-value tuning rows of the "Misc" table.
#include "client/core/client_module.h"

namespace GameClient {

class ModSystem : public ClientModule {};

}  // namespace GameClient
