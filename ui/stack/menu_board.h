#pragma once
// Marks an object as one of the boards of a menu: the screen stack switches
// the boards of a menu on when the menu is shown and off when it is left.
#include "engine/scene/component.h"
#include "engine/scene/type_registry.h"
#include "ui/stack/ui_types.h"

namespace UI {

class MenuBoard : public engine::Component {
public:
    MenuType menu = MenuType::None;

    static void describe(engine::TypeBuilder<MenuBoard>& t) { t.field("menu", &MenuBoard::menu); }
};

}  // namespace UI
