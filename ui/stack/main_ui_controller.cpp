#include "ui/stack/main_ui_controller.h"

#include <string>

#include "engine/base/log.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "ui/stack/loading_view.h"
#include "ui/stack/menu_board.h"

namespace UI {

MainUIController* MainUIController::Instance() {
    if (!instance)
        if (engine::World* world = engine::World::current())
            if ((instance = world->find_component<MainUIController>()))
                engine::log::error("*****instance=" + instance->object().name() + "*****");
    return instance;
}

void MainUIController::on_create() { instance = this; }

void MainUIController::on_destroy() {
    if (instance == this) instance = nullptr;
}

MenuType MainUIController::CurrentMenuType() const {
    return MainUIStack.empty() ? MenuType::None : MainUIStack.back().menu;
}

DialogType MainUIController::CurrentDialogType() const {
    return MainUIStack.empty() ? DialogType::None : MainUIStack.back().dialog();
}

void MainUIController::Show(MenuType menu) {
    const MenuType top = CurrentMenuType();
    if (!MainUIStack.empty() && top == menu) return;
    engine::log::info("[UI] Show menu " + std::string(ToString(menu)));
    MainUIStack.push_back({menu, {}});
    SetMenuActive(top, false);
    SetMenuActive(menu, true);
}

void MainUIController::Show(DialogType dialog) {
    MainUIType top = MainUIStack.empty() ? MainUIType{} : MainUIStack.back();
    if (top.dialog() == dialog) return;
    top.dialogList.push_back(dialog);
    MainUIStack.push_back(std::move(top));
}

void MainUIController::MenuBackButton() {
    if (MainUIStack.size() < 2) {
        Show(MenuType::Main);
        return;
    }
    const MenuType popped = MainUIStack.back().menu;
    MainUIStack.pop_back();
    if (popped != MainUIStack.back().menu) {
        SetMenuActive(popped, false);
        SetMenuActive(MainUIStack.back().menu, true);
    }
}

void MainUIController::StartGame() {
    if (LoadingView* bar = LoadingView::Current()) bar->SetIsLoaded(true);
}

void MainUIController::SetMenuActive(MenuType menu, bool active) {
    if (menu == MenuType::None) return;
    for (MenuBoard* board : world().find_components<MenuBoard>(true))
        if (board->menu == menu) board->object().set_active(active);
}

}  // namespace UI
