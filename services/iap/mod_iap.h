#pragma once
// In-app purchase: the diamond packs of the "IAP" table and the pending purchase results.
#include "client/core/client_module.h"

namespace GameClient {

class ModIAP : public ClientModule {};

}  // namespace GameClient
