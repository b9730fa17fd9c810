/*
 * Turns a menu type into board objects. SetMenuActive walks the containers of that type and takes
 * each board from the MenuGO cache, from the scene or from a new copy, in that order.
 */
#include "ui/roots/menu_root_controller.h"

#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "ui/roots/ui_objects.h"

namespace UI {

void MenuRootController::on_create() {
    instance_ = this;
    // Containers already set on the component win; the resource is read only when there are none.
    if (Menus.empty() && !containerData.empty()) Menus = ContainerData::Load(world(), containerData).Menus;
}

void MenuRootController::on_destroy() {
    if (instance_.get() == this) instance_ = nullptr;
}

engine::Object* MenuRootController::Board(MenuName name) const {
    const auto it = MenuGO.find(name);
    engine::Object* board = it == MenuGO.end() ? nullptr : it->second.get();
    // A board being destroyed counts as missing, so SetMenuActive gets another and overwrites the
    // entry.
    return board && !board->is_destroying() ? board : nullptr;
}

void MenuRootController::SetMenuActive(MenuType type, bool isActive) {
    for (const MenuContainer& container : Menus) {
        if (container.type != type) continue;
        for (std::size_t i = 0; i < container.menuItems.size(); ++i) {
            const MenuName name = container.menuItems[i];
            engine::Object* board = Board(name);
            if (!board) {
                const std::string_view key = ToString(name);
                board = FindActiveObject(world(), key);
                if (!board) board = CreateUIObject(world(), key, transform());
                if (!board) continue;
                MenuGO[name] = board;
            }
            if (board->active_self() != isActive) board->set_active(isActive);
            // The place in the list becomes the sibling index: for TopBoard, MainBoard the indices
            // are 0 and 1.
            if (isActive) board->transform().set_sibling_index(static_cast<int>(i));
        }
    }
}

void MenuRootController::ClearMenuBoards() {
    for (auto& [name, board] : MenuGO)
        if (engine::Object* o = board.get()) o->destroy();
    MenuGO.clear();
}

}  // namespace UI
