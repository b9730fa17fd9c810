#include "ui/hud/game_play_board.h"

#include "engine/base/log.h"

namespace UI {

void GamePlayBoard::ShowTip(std::string_view text) {
    tip_ = std::string(text);
    engine::log::info("[UI] HUD tip: " + tip_);
}

void GamePlayBoard::ShowLessBlood() { ++lessBlood_; }

}  // namespace UI
