#include "level/story/story_script_commands.h"

#include <string>

#include "battle/characters/character_base.h"
#include "battle/characters/character_health.h"
#include "battle/characters/character_manager.h"
#include "battle/characters/character_state.h"
#include "client/core/client.h"
#include "client/player/player_info.h"
#include "engine/animation/animator.h"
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
    UiDriver::add_command("expect_boss_animating", [](UiDriver&, const std::string& rest) {
        if (rest != "yes" && rest != "no") throw DriverError("expect_boss_animating takes yes or no");
        for (const auto& handle : Game::CharacterManager::Enemies) {
            Game::CharacterBase* c = handle.get();
            if (!c || !c->IsAlive() || !c->characterHealth || c->characterHealth->RoleType != Game::RoleType::Boss)
                continue;
            const engine::Animator* animator = c->characterState ? c->characterState->Anim() : nullptr;
            if (!animator) throw DriverError("the boss has no animator");
            if ((animator->speed() > 0) != (rest == "yes"))
                throw DriverError("the boss's animator speed is " + std::to_string(animator->speed()));
            return;
        }
        throw DriverError("no living boss");
    });
    UiDriver::add_command("first_play", [](UiDriver&, const std::string& rest) {
        if (rest != "on" && rest != "off") throw DriverError("first_play takes on or off");
        GameClient::PlayerInfo* player = GameClient::Client::Player();
        if (!player) throw DriverError("no player");
        player->PlayFirstTime = rest == "on";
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
