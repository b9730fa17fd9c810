#pragma once
// The host's leaderboards.
#include <string>

#include "client/core/client_module.h"

namespace GameClient {

class ModLeaderboard : public ClientModule {
public:
    // Host function "initLeaderboard".
    void InitInfo(const nlohmann::ordered_json& json) override;
    // Host function "reportLeaderboard": the score as text.
    void ReportLeaderboard(const std::string& id, const std::string& score);
    // Host function "showLeaderboard".
    void ShowLeaderboard(const std::string& id);
};

}  // namespace GameClient
