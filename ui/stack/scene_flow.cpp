/*
 * Turns clicks, the back key and a scene start into calls on the screen stack, the cut-scene skip
 * or the application's quit. The back key first looks at what is on top of the stack, then at a
 * table of special backs per menu that other code fills through SetMenuBack.
 */
#include "ui/stack/scene_flow.h"

#include <map>
#include <utility>

#include "engine/input/input.h"
#include "engine/scene/world.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "level/story/back_to_game.h"
#include "services/host/mod_native.h"
#include "ui/stack/main_ui_controller.h"

namespace UI {
namespace {

constexpr float kEnterDelaySeconds = 4;  // the fade plays out before the game starts

// Built on first use and shared by all MenuBackBtn objects; it outlives scenes, so an entry stays
// until it is replaced or erased.
std::map<MenuType, std::function<void()>>& MenuBacks() {
    static std::map<MenuType, std::function<void()>> backs;
    return backs;
}

}  // namespace

void BtnJumpCG::on_create() {
    if (auto* button = get_component<engine::ui::Button>())
        button->on_click.add([h = engine::Handle<BtnJumpCG>(this)] {
            if (BtnJumpCG* self = h.get()) self->OnClick();
        });
}

// The first click arms the button and the second, while still armed, starts the entry. With the
// default 0.5 s, a click 0.4 s after the first enters, while one after 0.6 s finds the button
// disarmed by on_update and counts as a first click again.
void BtnJumpCG::OnClick() {
    if (isEntering) return;
    ++clickCount;
    if (!clicked) {
        clicked = true;
        timer = 0;
        return;
    }
    for (std::size_t i = 0; i < object().child_count(); ++i)
        if (object().child(i).get_component<engine::ui::Text>()) object().child(i).set_active(false);
    // Set before the delay starts, so further clicks cannot schedule EnterGame a second time.
    isEntering = true;
    if (engine::Object* fade = FadeOut.get()) fade->set_active(true);
    call_later(kEnterDelaySeconds, [this] { EnterGame(); });
}

void BtnJumpCG::on_update() {
    if (!clicked) return;
    timer += time().delta_time();
    if (timer > DoubleClickTime) {
        clicked = false;
        clickCount = 0;
    }
}

// The skip does what the cut-scene's own end does, once.
void BtnJumpCG::EnterGame() { Games::BackToGame::Skip(world()); }

void EmptyScene::on_start() {
    if (MainUIController* ui = MainUIController::Instance()) ui->StartGame();
}

// Acts on release of the key, and an open dialog is dealt with before any special back of its
// menu. In the Game menu with no dialog the key does nothing here.
void MenuBackBtn::on_update() {
    const engine::Input* in = world().find_service<engine::Input>();
    if (!in) return;
    if (!in->key_up(engine::Key::Escape) && !in->any_gamepad_button_up(engine::gamepad_button::B)) return;
    MainUIController* ui = MainUIController::Instance();
    if (!ui) return;
    // On the main menu the back key asks first instead of quitting at once.
    if (ui->CurrentMenuType() == MenuType::Main && ui->CurrentDialogType() == DialogType::None) {
        ui->Show(DialogType::Exit);
    } else if (ui->CurrentDialogType() != DialogType::None) {
        ui->MenuBackButton();
    } else if (const MenuType current = ui->CurrentMenuType(); current != MenuType::Game) {
        if (const auto it = MenuBacks().find(current); it != MenuBacks().end())
            it->second();
        else
            ui->MenuBackButton();
    }
}

void MenuBackBtn::SetMenuBack(MenuType menu, std::function<void()> back) {
    // Empty functions are erased instead of stored, so whatever on_update finds in the table can
    // be called without a test.
    if (back)
        MenuBacks()[menu] = std::move(back);
    else
        MenuBacks().erase(menu);
}

void BtnExit::Quit() { GameClient::ModNative::Quit(); }

void BtnExit::on_create() {
    if (auto* button = get_component<engine::ui::Button>()) button->on_click.add([] { Quit(); });
}

}  // namespace UI
