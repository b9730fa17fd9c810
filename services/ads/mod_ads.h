#pragma once
// Advertisements through the host, initialised in the second start-up phase.
#include "client/core/client_module.h"

namespace GameClient {

class ModAds : public ClientModule {};

}  // namespace GameClient
