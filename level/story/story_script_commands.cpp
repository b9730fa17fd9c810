/*
 * Registers UiDriver commands that let a test script check the active scene, the living boss and
 * the player's first-play flag, and set that flag. A check throws DriverError on a mismatch, with
 * the value found in the message, and does nothing on a match. Yes/no and on/off arguments are
 * tested first, so a misspelt word is an error instead of passing for the opposite. Both boss
 * checks go through LivingBoss and fail when there is none.
 */
#include "level/story/story_script_commands.h"

#include <string>

#include "battle/characters/character_base.h"
#include "battle/characters/character_health.h"
#include "battle/characters/character_manager.h"
#include "battle/characters/character_state.h"
#include "client/core/client.h"
#include "client/player/player_info.h"
#include "engine/animation/animator.h"
#include "engine/render/camera.h"
#include "engine/scene/scene.h"
#include "engine/scene/scenes.h"
#include "engine/scene/world.h"
#include "engine/ui/ui_driver.h"
#include "engine/ui/ui_system.h"

namespace Games {
namespace {

using engine::ui::DriverError;
using engine::ui::UiDriver;

// Takes the first match in the enemy list. The list holds handles, so an enemy already gone yields
// null and is passed over, as is a dead one or one without health. The pointer is for use within
// the running command, not for keeping.
Game::CharacterBase* LivingBoss() {
    for (const auto& handle : Game::CharacterManager::Enemies) {
        Game::CharacterBase* c = handle.get();
        if (c && c->IsAlive() && c->characterHealth && c->characterHealth->RoleType == Game::RoleType::Boss) return c;
    }
    return nullptr;
}

}  // namespace

void InstallStoryScriptCommands() {
    UiDriver::add_command("expect_scene", [](UiDriver& d, const std::string& rest) {
        const std::string& at = d.ui().world().scenes().active().name();
        if (at != rest) throw DriverError("the scene is " + at + ", not " + rest);
    });
    UiDriver::add_command("expect_boss_animating", [](UiDriver&, const std::string& rest) {
        if (rest != "yes" && rest != "no") throw DriverError("expect_boss_animating takes yes or no");
        const Game::CharacterBase* c = LivingBoss();
        if (!c) throw DriverError("no living boss");
        const engine::Animator* animator = c->characterState ? c->characterState->Anim() : nullptr;
        if (!animator) throw DriverError("the boss has no animator");
        // Running means a speed above 0: a boss frozen at speed 0 passes "no" and fails "yes".
        if ((animator->speed() > 0) != (rest == "yes"))
            throw DriverError("the boss's animator speed is " + std::to_string(animator->speed()));
    });
    // The boss stands where the player sees it: in front of the level's
    // camera, its feet in the middle of the picture across, and above the
    // lowest third, which the boss board covers during an introduction.
    UiDriver::add_command("expect_boss_in_view", [](UiDriver& d, const std::string&) {
        const Game::CharacterBase* boss = LivingBoss();
        if (!boss) throw DriverError("no living boss");
        const engine::Camera* camera = engine::Camera::main(d.ui().world());
        if (!camera) throw DriverError("no camera");
        const engine::Vector3 at = camera->world_to_viewport_point(boss->Position());
        // The limits themselves still pass, so x 0.3 is in view, while a boss at 0.5, 0.3 with
        // positive depth fails because its height is under 0.36.
        if (at.z <= 0 || at.x < 0.3f || at.x > 0.7f || at.y < 0.36f || at.y > 0.9f)
            throw DriverError("the boss is at " + std::to_string(at.x) + ", " + std::to_string(at.y) + " (depth " +
                              std::to_string(at.z) + ") of the view");
    });
    UiDriver::add_command("first_play", [](UiDriver&, const std::string& rest) {
        if (rest != "on" && rest != "off") throw DriverError("first_play takes on or off");
        GameClient::PlayerInfo* player = GameClient::Client::Player();
        if (!player) throw DriverError("no player");
        // The flag alone does not bring the intro: MainBoard::StartGame also wants the save point
        // to be at level 7001.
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
