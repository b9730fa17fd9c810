/*
 * Registers named driver commands that let a script steer and check a running story level. A
 * command looks up its subjects (hero, area, enemies, save point) when it runs, so installing the
 * commands needs no loaded level. Some commands act on the level and log a "[Test]" line; the
 * expect commands read its state and compare it with their argument. A command that cannot act, or
 * finds another value than expected, throws DriverError.
 */
#include "level/game/level_test_commands.h"

#include <sstream>
#include <string>
#include <vector>

#include "battle/characters/character_health.h"
#include "battle/characters/character_manager.h"
#include "battle/characters/character_move.h"
#include "battle/characters/hero.h"
#include "battle/combat/character_attack.h"
#include "client/core/client.h"
#include "client/data/level_data.h"
#include "client/player/player_info.h"
#include "client/player/save_point.h"
#include "engine/base/log.h"
#include "engine/scene/object.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"
#include "engine/ui/ui_driver.h"
#include "engine/ui/ui_system.h"
#include "level/areas/spawn_area.h"
#include "level/areas/spawn_area_manager.h"
#include "level/areas/triggers.h"
#include "level/pickups/destructiable_obj.h"
#include "level/pickups/drop_item.h"

namespace Games {
namespace {

using engine::ui::DriverError;
using engine::ui::UiDriver;

// Throws instead of returning null, so the command bodies can use the hero without a check of
// their own.
Game::CharacterBase& MainHero() {
    Game::CharacterBase* hero = Game::Hero::MainHero();
    if (!hero) throw DriverError("no main hero");
    return *hero;
}

}  // namespace

void HeroToSpawnTrigger(Game::CharacterBase& hero, const SpawnArea& area, const EnemySpawnTrigger& trigger) {
    // Checked ahead of the teleport and the log line, so the log never reports a hero that was not
    // moved.
    if (!hero.characterMove) throw DriverError("the hero cannot move");
    hero.characterMove->Teleport(trigger.transform().position());
    engine::log::info("[Test] hero at the spawn trigger of " + area.name());
}

void InstallLevelTestCommands() {
    UiDriver::add_command("hero_to_spawn_trigger", [](UiDriver&, const std::string&) {
        SpawnAreaManager* areas = SpawnAreaManager::Ins();
        SpawnArea* area = areas ? areas->CurrentSpawnArea() : nullptr;
        // A level without a manager, without a current area or without a trigger ends in the same
        // error below.
        EnemySpawnTrigger* trigger = area ? area->SpawnTrigger.get() : nullptr;
        if (!trigger) throw DriverError("the current area has no spawn trigger");
        HeroToSpawnTrigger(MainHero(), *area, *trigger);
    });
    UiDriver::add_command("hero_ai", [](UiDriver&, const std::string& rest) {
        Game::CharacterBase& hero = MainHero();
        if (!hero.characterAttack) throw DriverError("the hero cannot attack");
        // Just the exact word "off" switches the AI off; an empty argument switches it on like any
        // other text.
        hero.characterAttack->UseAi = rest != "off";
    });
    UiDriver::add_command("strike_enemies", [](UiDriver&, const std::string&) {
        Game::CharacterBase* hero = &MainHero();
        // Collected first and struck afterwards: a death changes the registry and may bring the
        // next wave, which must not happen while the registry is being walked.
        std::vector<Game::CharacterHealth*> living;
        for (const auto& handle : Game::CharacterManager::Enemies)
            if (Game::CharacterBase* enemy = handle.get(); enemy && enemy->IsAlive() && enemy->characterHealth)
                living.push_back(enemy->characterHealth);
        // One point more than the health left: an enemy at 40 HP is dealt 41.
        for (Game::CharacterHealth* enemy : living) enemy->Hurt(hero, enemy->HP + 1, true, false);
        engine::log::info("[Test] struck " + std::to_string(living.size()) + " enemies");
    });
    UiDriver::add_command("break_prop", [](UiDriver& d, const std::string& rest) {
        engine::Object& o = d.require(rest);
        auto* prop = o.get_component<DestructiableObj>();
        if (!prop || !prop->characterHealth) throw DriverError(rest + " is no destructible");
        prop->characterHealth->Hurt(&MainHero(), 1, false, false);
        engine::log::info("[Test] broke " + rest);
    });
    UiDriver::add_command("expect_pickups", [](UiDriver& d, const std::string& rest) {
        int lying = 0;
        // An item under an inactive parent is not counted, nor is one already taken.
        for (DropItem* item : d.ui().world().live_components<DropItem>())
            if (item->object().active_in_hierarchy() && !item->Taken()) ++lying;
        // Compared as text, so the argument must be the plain number: "3" matches three pick-ups,
        // "03" does not.
        if (std::to_string(lying) != rest) throw DriverError(std::to_string(lying) + " pick-ups lie in the level");
    });
    UiDriver::add_command("expect_save_point", [](UiDriver&, const std::string& rest) {
        std::istringstream in(rest);
        // Text that is no number leaves 0 here, the same value that stands for no saved level
        // below.
        int id = 0;
        std::string passed;
        in >> id >> passed;
        const GameClient::PlayerInfo* player = GameClient::Client::Player();
        const GameClient::SavePoint* point = player ? player->SavePoint.get() : nullptr;
        // 0 covers a player, save point or level that is not there, so an expected id of 0 means
        // that nothing is saved.
        const int at = point && point->CurrentLevel ? point->CurrentLevel->ID : 0;
        if (at != id) throw DriverError("the save point is at level " + std::to_string(at));
        if ((passed == "passed") != (point && point->Passed))
            throw DriverError(std::string("the save point's level is ") + (point->Passed ? "passed" : "not passed"));
    });
}

}  // namespace Games
