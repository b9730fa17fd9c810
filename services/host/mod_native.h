#pragma once
// The bridge to the host application: set up in the second start-up phase.
#include "client/core/client_module.h"

namespace GameClient {

class ModNative : public ClientModule {};

}  // namespace GameClient
