#pragma once
// The player module: holds the player's profile, built from the save file's
// "Player" object in the second start-up phase.
#include <memory>

#include "client/core/client_module.h"
#include "client/player/player_info.h"

namespace GameClient {

class ModPlayer : public ClientModule {
public:
    // The profile; before the save is read, the one that comes with the scene.
    std::shared_ptr<PlayerInfo> Player = std::make_shared<PlayerInfo>();

    // Builds the profile from the save's "Player" member, then writes the save once.
    void InitInfo(const nlohmann::ordered_json& json) override;
};

}  // namespace GameClient
