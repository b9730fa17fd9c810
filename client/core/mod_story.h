#pragma once
// The module that hosts the level stories' timed routines; it takes no part
// in the start-up phases.
#include "client/core/client_module.h"

namespace GameClient {

class ModStory : public ClientModule {};

}  // namespace GameClient
