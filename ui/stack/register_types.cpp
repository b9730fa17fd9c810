/*
 * Registers the UI roots through their own function and then the stack's controller and the
 * scene-flow components, so one call covers both groups. UIManager has static functions alone and
 * is not registered.
 */
#include "ui/stack/register_types.h"

#include "ui/roots/register_types.h"
#include "ui/stack/main_ui_controller.h"
#include "ui/stack/scene_flow.h"

namespace UI {

void register_stack_types(engine::TypeRegistry& types) {
    register_root_types(types);
    types.add_component<MainUIController>("MainUIController");
    types.add_component<BtnJumpCG>("BtnJumpCG");
    types.add_component<EmptyScene>("EmptyScene");
    types.add_component<MenuBackBtn>("MenuBackBtn");
    types.add_component<BtnExit>("BtnExit");
    types.add_component<DontDestroyThis>("DontDestroyThis");
}

}  // namespace UI
