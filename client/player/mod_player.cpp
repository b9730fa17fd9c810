#include "client/player/mod_player.h"

#include "client/core/client.h"

namespace GameClient {

void ModPlayer::InitInfo(const nlohmann::ordered_json& json) {
    if (const auto it = json.find("Player"); it != json.end() && it->is_object())
        Player = std::make_shared<PlayerInfo>(*it);
    Client::Save(false);
}

}  // namespace GameClient
