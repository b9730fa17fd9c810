#include "menus/main/register_types.h"

#include "menus/loading/loading_bar.h"
#include "menus/main/main_board.h"
#include "menus/main/top_board.h"

namespace UI {

void register_menu_types(engine::TypeRegistry& types) {
    types.add_component<LoadingBar>("LoadingBar");
    types.add_component<MainBoard>("MainBoard");
    types.add_component<TopBoard>("TopBoard");
}

}  // namespace UI
