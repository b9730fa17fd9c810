#include "menus/main/top_board.h"

#include <string>

#include "client/core/client.h"
#include "client/player/player_info.h"

namespace UI {

void TopBoard::UpdateInfo() {
    const GameClient::PlayerInfo* player = GameClient::Client::Player();
    if (!player) return;
    // Texts are only rewritten on a change (a new text is laid out again).
    const std::string coins = std::to_string(player->Coin), diamonds = std::to_string(player->Diamond);
    if (engine::ui::Text* coin = Coin.get(); coin && coin->text() != coins) coin->set_text(coins);
    if (engine::ui::Text* diamond = Diamond.get(); diamond && diamond->text() != diamonds) diamond->set_text(diamonds);
}

}  // namespace UI
