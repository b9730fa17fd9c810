#pragma once
// The drop table "Dribble".
#include "client/core/client_module.h"

namespace GameClient {

class ModDribble : public ClientModule {};

}  // namespace GameClient
