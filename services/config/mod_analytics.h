#pragma once
// Analytics: the backend client and the analytics facade. The host and backend
// sides come with the platform services; start-up records the entry here.
#include "client/core/client_module.h"

namespace GameClient {

class ModAnalytics : public ClientModule {
public:
    // Called at the end of start-up: records the entry into the game once the client is initialised.
    void OnEnterGame();
};

}  // namespace GameClient
