#include "level/story/story_script_commands.h"

#include <string>

#include "client/core/client.h"
#include "client/player/player_info.h"
#include "engine/scene/scene.h"
#include "engine/scene/scenes.h"
#include "engine/scene/world.h"
#include "engine/ui/ui_driver.h"
#include "engine/ui/ui_system.h"

namespace Games {
namespace {

using engine::ui::DriverError;
using engine::ui::UiDriver;

}  // namespace

void InstallStoryScriptCommands() {
    UiDriver::add_command("expect_scene", [](UiDriver& d, const std::string& rest) {
        const std::string& at = d.ui().world().scenes().active().name();
        if (at != rest) throw DriverError("the scene is " + at + ", not " + rest);
    });
    UiDriver::add_command("expect_first_play", [](UiDriver&, const std::string& rest) {
        if (rest != "yes" && rest != "no") throw DriverError("expect_first_play takes yes or no");
        const GameClient::PlayerInfo* player = GameClient::Client::Player();
        if (!player) throw DriverError("no player");
        if (player->PlayFirstTime != (rest == "yes"))
            throw DriverError(std::string("the first-play flag is ") + (player->PlayFirstTime ? "set" : "clear"));
    });
}

}  // namespace Games
