#include "menus/main/top_board.h"

#include <string>

#include "client/core/client.h"
#include "client/player/player_info.h"

namespace UI {

void TopBoard::UpdateInfo() {
    const GameClient::PlayerInfo* player = GameClient::Client::Player();
    if (!player) return;
    if (engine::ui::Text* coin = Coin.get()) coin->set_text(std::to_string(player->Coin));
    if (engine::ui::Text* diamond = Diamond.get()) diamond->set_text(std::to_string(player->Diamond));
}

}  // namespace UI
