#include "menus/main/main_board.h"

#include "engine/base/log.h"
#include "ui/sound/audio_controller.h"

namespace UI {

void MainBoard::on_create() { instance_ = this; }

void MainBoard::on_destroy() {
    if (instance_ == this) instance_ = nullptr;
}

void MainBoard::on_enable() {
    engine::log::info("[UI] Main menu shown");
    if (AudioController* audio = AudioController::Instance()) audio->SetBKMusic(MenuType::Main);
}

}  // namespace UI
