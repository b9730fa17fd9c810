/*
 * Builds the console object and decides by NDEBUG whether it is on by default. The host is added
 * and attached to the GUI before the menu that opens windows through it.
 */
#include "client/console/console.h"

#include "client/console/client_gui.h"
#include "client/console/gm_menu.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"

namespace GameClient {

bool ConsoleOnByDefault() {
#ifdef NDEBUG
    return false;
#else
    return true;
#endif
}

engine::Object& CreateConsole(engine::World& world, engine::DebugGui& gui) {
    engine::Object& object = world.create_object("ClientGUI");
    ClientGUI& host = object.add_component<ClientGUI>();
    host.AttachGui(gui);
    object.add_component<GMMenu>();
    return object;
}

}  // namespace GameClient
