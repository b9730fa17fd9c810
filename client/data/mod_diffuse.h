#pragma once
// The difficulty steps of the "Diffuse" table.
#include "client/core/client_module.h"

namespace GameClient {

class ModDiffuse : public ClientModule {};

}  // namespace GameClient
