#pragma once
// The loading hints of the "Hint" table.
#include "client/core/client_module.h"

namespace GameClient {

class ModHint : public ClientModule {};

}  // namespace GameClient
