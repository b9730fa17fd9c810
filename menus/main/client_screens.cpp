#include "menus/main/client_screens.h"

#include <utility>
#include <vector>

#include "client/core/client.h"
#include "client/data/mod_hint.h"
#include "level/modes/number_ext.h"
#include "menus/loading/loading_bar.h"
#include "menus/main/main_board.h"
#include "ui/base/ui_info.h"
#include "ui/hud/game_play_board.h"
#include "ui/roots/load_root_controller.h"
#include "ui/stack/main_ui_controller.h"
#include "ui/toolkit/ui_helper.h"

namespace UI {
namespace {

void ShowMenu(MenuType menu) {
    if (MainUIController* ui = MainUIController::Instance()) ui->Show(menu);
}

// The hero has fallen: whatever dialog was open over the fight (the pause, a
// surprise box offered at a stage's end) closes before the failure board. The
// stack would otherwise keep it on top of the board and of the result after it.
void CloseDialogsOverTheFight() {
    MainUIController* ui = MainUIController::Instance();
    while (ui && ui->Stack().size() >= 2 && ui->CurrentDialogType() != DialogType::None) ui->MenuBackButton();
}

}  // namespace

void ClientScreens::SetLoadProgress(float fraction) {
    if (LoadingBar* bar = LoadingBar::instance()) bar->iProgress = fraction;
}

void ClientScreens::SetLoaded(bool loaded) {
    if (LoadingBar* bar = LoadingBar::instance()) bar->SetIsLoaded(loaded);
}

bool ClientScreens::LoadingShown() const {
    const LoadingBar* bar = LoadingBar::instance();
    return bar && bar->IsShowing();
}

void ClientScreens::ShowMainMenu() {
    SetLoaded(true);
    if (LoadRootController* root = LoadRootController::instance()) root->CloseAllLoad();
    ShowMenu(MenuType::Main);
}

void ClientScreens::MainMenuEntered() {
    if (MainBoard* board = MainBoard::Instance()) board->isEnterGame = false;
    if (const GameClient::ModHint* hint = GameClient::Client::Hint()) {
        // Copies: the screens keep them beyond this client (a language switch makes a new one).
        std::vector<GameClient::HintData> hints;
        for (const GameClient::HintData* row : hint->GetAlllHintDatas()) hints.push_back(*row);
        UIInfo::HintDatas = std::move(hints);
    }
}

void ClientScreens::StartGame() {
    if (MainUIController* ui = MainUIController::Instance()) ui->StartGame();
}

void ClientScreens::ShowChapterOver() { ShowMenu(MenuType::ChapterOver); }

void ClientScreens::ShowGameFailure() {
    CloseDialogsOverTheFight();
    ShowMenu(MenuType::GameFailure);
}

void ClientScreens::ShowGameClearance() { ShowMenu(MenuType::GameClearance); }

void ClientScreens::ShowSurpriseBox() {
    if (MainUIController* ui = MainUIController::Instance()) ui->Show(DialogType::SurpriseBox);
}

void ClientScreens::ShowSurviveFailure(std::int32_t playTime, std::int32_t waveCount) {
    UIInfo::SurvivalTime = Games::NumberExt::IntToMinutesString(playTime);
    UIInfo::SurvivalWaveCount = waveCount;
    CloseDialogsOverTheFight();
    ShowMenu(MenuType::SurviveFailure);
}

void ClientScreens::ShowTip(std::string_view text) {
    if (GamePlayBoard* board = GamePlayBoard::Ins()) board->ShowTip(text);
}

void ClientScreens::ShowLessBlood() {
    if (GamePlayBoard* board = GamePlayBoard::Ins()) board->ShowLessBlood();
}

void ClientScreens::ClearAllStoryDialog() { UIHelper::ClearAllStoryDialog(); }

void InstallClientScreens() {
    static ClientScreens screens;
    GameClient::Screens::Install(&screens);
}

}  // namespace UI
