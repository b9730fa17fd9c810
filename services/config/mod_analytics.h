#pragma once
// Analytics: starts the backend client with the installation's description,
// routes the records' custom events to AnalyticsMgr, and drives the facade's
// start, update and end hooks.
#include "client/core/client_module.h"

namespace GameClient {

class ModAnalytics : public ClientModule {
public:
    // Start-up phase 2: starts the backend client with the installation
    // description, sets its account to the device id (as id and name), then
    // AnalyticsMgr::OnStart.
    void InitInfo(const nlohmann::ordered_json& json) override;
    // Called at the end of start-up: hands the device's name to the account hooks once the client is initialised.
    void OnEnterGame();
    // Marks the installation valid in the backend client (once per installation);
    // called when the in-level HUD is shown.
    void SetVaild();

protected:
    void on_create() override;
    void on_update() override;
    void on_application_pause(bool paused) override;
    void on_destroy() override;
};

}  // namespace GameClient
