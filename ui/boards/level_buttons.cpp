/*
 * Handles presses on the in-level buttons: pausing and resuming, the shop, the way back, a
 * survival retry and a video. A common base subscribes to the click and hands it to OnClick, which
 * works on the game and the screen stack through their current instances and skips what is
 * missing. Leaving or retrying a level closes the game before the screens are asked to change.
 */
#include "ui/boards/level_buttons.h"

#include <memory>

#include "client/core/client.h"
#include "client/data/map_data.h"
#include "client/data/mod_map.h"
#include "client/data/mod_survival.h"
#include "client/game/mod_game.h"
#include "client/game/survival_info.h"
#include "engine/base/log.h"
#include "engine/scene/object.h"
#include "engine/ui/selectable.h"
#include "level/game/game_manager.h"
#include "services/ads/mod_ads.h"
#include "ui/base/ui_info.h"
#include "ui/sound/audio_controller.h"
#include "ui/stack/main_ui_controller.h"

namespace UI {
namespace {

MainUIController* Screens() { return MainUIController::Instance(); }

void PlaySound(AudioName name) {
    if (AudioController* audio = AudioController::Instance()) audio->SetAudio(name);
}

void Resume() {
    if (Games::GameManager* manager = Games::GameManager::Ins()) manager->ResumeGame();
}

}  // namespace

void LevelButton::on_start() {
    if (auto* button = get_component<engine::ui::Button>()) click_ = button->on_click.subscribe([this] { OnClick(); });
}

void BtnPauseGame::OnClick() {
    MainUIController* ui = Screens();
    // The check for an open Pause dialog keeps a double press from stacking a second one.
    if (!Games::GameManager::GameStarted || !ui || ui->CurrentDialogType() == DialogType::Pause) return;
    PlaySound(AudioName::Audio_CommonButton);
    ui->Show(DialogType::Pause);
    if (Games::GameManager* manager = Games::GameManager::Ins()) manager->PauseGame();
}

void BtnContinueGame::OnClick() {
    Resume();
    engine::log::info("继续游戏");
}

void BtnContinue::OnClick() {
    Resume();
    PlaySound(AudioName::Audio_Button_Close);
    if (MainUIController* ui = Screens()) ui->MenuBackButton();
}

void BtnBackToLevel::OnClick() {
    MainUIController* ui = Screens();
    // IsExiting catches an exit that something else began, which pressed_ would not show.
    if (pressed_ || (ui && ui->IsExiting())) return;
    pressed_ = true;
    if (GameClient::ModGame* game = GameClient::Client::Game()) game->CloseGame();
    if (ui) ui->ExitGame(UIBackType::Back);
}

void BtnShop::OnClick() {
    if (Games::GameManager* manager = Games::GameManager::Ins()) manager->PauseGame();
    if (MainUIController* ui = Screens()) ui->ShowBlackScreen(0.3f);
    // The lambda captures nothing, so it does not rely on this button's state when it runs 0.1 s
    // later.
    call_later(0.1f, [] { UIManager::Show(MenuType::Shop); });
}

// Everything is looked up and checked before CloseGame, so a false result leaves the current run
// as it was.
bool BtnRestartGame::RetrySurvival() {
    GameClient::ModGame* game = GameClient::Client::Game();
    const GameClient::ModSurvival* survival = GameClient::Client::Survival();
    const GameClient::ModMap* maps = GameClient::Client::Map();
    if (!game || game->Mode != GameClient::GameMode::Survival || !survival || !maps || !UIInfo::SurviveMapdata)
        return false;
    GameClient::MapData* map = maps->Item(UIInfo::SurviveMapdata->ID);
    GameClient::SurvivalData* row = survival->Item(SurvivalRowFor(UIInfo::SurviveMapdata->ID));
    if (!map || !row) {
        engine::log::error("[UI] The survival retry has no map or stage row");
        return false;
    }
    // The map and a fresh SurvivalInfo go in between closing the old run and StartGame; the scene
    // is entered once the new run has been started.
    game->CloseGame();
    game->MapData = map;
    game->MapInfo = std::make_shared<GameClient::SurvivalInfo>(*row);
    game->MapInfo->StartGame();
    if (MainUIController* ui = Screens()) ui->EnterGameScene();
    return true;
}

void BtnDoubleCoin::OnClick() {
    GameClient::ModAds* ads = GameClient::Client::Ads();
    if (ads && ads->IsVideoAdsReady()) ads->ShowVideoAds({});
    // Hides whether or not a video was ready, and the empty callback grants nothing.
    object().set_active(false);
}

}  // namespace UI
