#pragma once
// Analytics: the backend client and the analytics facade. The host and backend
// sides come with the platform services; start-up records the entry here.
#include "client/core/client_module.h"

namespace GameClient {

class ModAnalytics : public ClientModule {
public:
    // Start-up phase 2: starts the backend client with the installation
    // description and sets its account to the device id (as id and name).
    void InitInfo(const nlohmann::ordered_json& json) override;
    // Marks the installation valid in the backend client (once per installation).
    void SetVaild();
    // Called at the end of start-up: records the entry into the game once the client is initialised.
    void OnEnterGame();
};

}  // namespace GameClient
