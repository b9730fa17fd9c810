#include "ui/stack/register_types.h"

#include "ui/stack/dont_destroy_this.h"
#include "ui/stack/load_root_controller.h"
#include "ui/stack/main_ui_controller.h"
#include "ui/stack/menu_board.h"

namespace UI {

void register_stack_types(engine::TypeRegistry& types) {
    types.add_enum<MenuType>("MenuType", {{"None", MenuType::None}, {"Main", MenuType::Main}, {"Map", MenuType::Map},
                                          {"Game", MenuType::Game}, {"Shop", MenuType::Shop}, {"Top", MenuType::Top},
                                          {"Pay", MenuType::Pay}});
    types.add_enum<LoadType>("LoadType", {{"None", LoadType::None}, {"LoadingBar", LoadType::LoadingBar},
                                          {"Loading", LoadType::Loading}, {"LoadScene", LoadType::LoadScene},
                                          {"BlackScreen", LoadType::BlackScreen},
                                          {"LoadingResource", LoadType::LoadingResource},
                                          {"BlackMask", LoadType::BlackMask}});
    types.add_component<MainUIController>("MainUIController");
    types.add_component<LoadRootController>("LoadRootController");
    types.add_component<MenuBoard>("MenuBoard");
    types.add_component<LoadOverlay>("LoadOverlay");
    types.add_component<DontDestroyThis>("DontDestroyThis");
}

}  // namespace UI
