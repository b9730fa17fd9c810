/*
 * Forwards the level stories' screen requests to the UI singletons. Each method looks its
 * singleton up again on every call and keeps no pointer, so a request made while that screen is
 * absent does nothing. Button requests go through one helper, which also checks the button's own
 * handle.
 */
#include "app/story_screens.h"

#include "engine/scene/object.h"
#include "ui/base/ui_types.h"
#include "ui/hud/controls.h"
#include "ui/hud/game_play_board.h"
#include "ui/roots/help_root_controller.h"
#include "ui/sound/audio_controller.h"
#include "ui/stack/main_ui_controller.h"

namespace game_app {
namespace {

UI::MenuType MenuOf(Games::StoryMenu menu) {
    switch (menu) {
        case Games::StoryMenu::None: return UI::MenuType::None;
        case Games::StoryMenu::Main: return UI::MenuType::Main;
        case Games::StoryMenu::Game: return UI::MenuType::Game;
        case Games::StoryMenu::BossShow: return UI::MenuType::BossShow;
    }
    // Reached only by a value outside the four enumerators, which then counts as no menu.
    return UI::MenuType::None;
}

// Shows or hides a button of the HUD board; nothing without a board or that button.
template <class T>
void ShowButton(const engine::Handle<T>& button, bool show) {
    if (T* b = button.get()) b->object().set_active(show);
}

}  // namespace

void StoryScreensAnswer::ShowMenu(Games::StoryMenu menu) {
    if (UI::MainUIController* ui = UI::MainUIController::Instance()) ui->Show(MenuOf(menu));
}

void StoryScreensAnswer::EnterGameScene() {
    if (UI::MainUIController* ui = UI::MainUIController::Instance()) ui->EnterGameScene();
}

void StoryScreensAnswer::PlayBossShowSound() {
    if (UI::AudioController* audio = UI::AudioController::Instance()) audio->SetAudio(UI::AudioName::Audio_BossShow);
}

// The result may be null, either without a controller or when its camera handle is empty, so
// callers have to check it.
engine::Camera* StoryScreensAnswer::UICamera() const {
    const UI::MainUIController* ui = UI::MainUIController::Instance();
    return ui ? ui->UICamera.get() : nullptr;
}

void StoryScreensAnswer::OpenGameGuide() {
    if (UI::HelpRootController* help = UI::HelpRootController::Ins()) help->InitHelp(UI::HelpType::GameUseGuide);
}

void StoryScreensAnswer::ShowAttackButton(bool show) {
    if (UI::GamePlayBoard* board = UI::GamePlayBoard::Ins()) ShowButton(board->AttackButton, show);
}

void StoryScreensAnswer::ShowRollButton(bool show) {
    if (UI::GamePlayBoard* board = UI::GamePlayBoard::Ins()) ShowButton(board->Roll, show);
}

void StoryScreensAnswer::ShowSkillButton(int index, bool show) {
    UI::GamePlayBoard* board = UI::GamePlayBoard::Ins();
    // The sign is tested before the cast to an unsigned type. With three buttons, 0 to 2 pass,
    // while -1 and 3 are ignored.
    if (board && index >= 0 && static_cast<std::size_t>(index) < board->SkillButtons.size())
        ShowButton(board->SkillButtons[static_cast<std::size_t>(index)], show);
}

void InstallStoryScreens() {
    // Static because Install is given its address: the object outlives this call, and a repeated
    // call passes the same one.
    static StoryScreensAnswer screens;
    Games::StoryScreens::Install(&screens);
}

}  // namespace game_app
