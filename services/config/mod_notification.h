#pragma once
// The two daily local reminders.
#include "client/core/client_module.h"

namespace GameClient {

class ModNotification : public ClientModule {};

}  // namespace GameClient
