/*
 * Lets a script move survival play from one stage to the next by placing the hero at a waiting
 * spawn trigger. SurvivalNextStage refuses while a fight is on, then looks for a trigger in the
 * current area and after that in the other open ones.
 */
#include "level/modes/survival_script_commands.h"

#include <string>

#include "battle/characters/character_base.h"
#include "battle/characters/character_manager.h"
#include "battle/characters/hero.h"
#include "engine/ui/ui_driver.h"
#include "level/areas/spawn_area.h"
#include "level/areas/spawn_area_manager.h"
#include "level/areas/triggers.h"
#include "level/game/game_manager.h"
#include "level/game/level_test_commands.h"
#include "level/modes/game_mode_base.h"

namespace Games {
namespace {

using engine::ui::DriverError;
using engine::ui::UiDriver;

// The area's spawn trigger while it waits for the hero.
EnemySpawnTrigger* ReadyTrigger(const SpawnArea* area) {
    EnemySpawnTrigger* trigger = area ? area->SpawnTrigger.get() : nullptr;
    return trigger && trigger->BoxEnabled() && !trigger->triggered ? trigger : nullptr;
}

// The spawning flag is checked as well as the enemies, since a wave still in its delay has created
// none yet.
bool StageUnderWay() {
    for (const auto& handle : Game::CharacterManager::Enemies)
        if (const Game::CharacterBase* enemy = handle.get(); enemy && enemy->IsAlive()) return true;
    const GameManager* manager = GameManager::Ins();
    const GameModeBase* mode = manager ? manager->GetGameMode<GameModeBase>() : nullptr;
    return mode && mode->spawning;
}

}  // namespace

bool SurvivalNextStage() {
    Game::CharacterBase* hero = Game::Hero::MainHero();
    if (!hero || !hero->IsAlive() || StageUnderWay()) return false;
    SpawnAreaManager* areas = SpawnAreaManager::Ins();
    if (!areas) throw DriverError("the scene has no spawn areas");
    const SpawnArea* current = areas->CurrentSpawnArea();
    const SpawnArea* next = ReadyTrigger(current) ? current : nullptr;
    // Ends at once when the current area qualifies; otherwise the first open area in list order
    // wins.
    for (const auto& handle : areas->Areas) {
        if (next) break;
        if (const SpawnArea* area = handle.get(); area && area != current && area->Open() && ReadyTrigger(area))
            next = area;
    }
    if (!next) return false;
    // next is set only after ReadyTrigger found a trigger for it, so the dereference holds.
    HeroToSpawnTrigger(*hero, *next, *ReadyTrigger(next));
    return true;
}

void InstallSurvivalScriptCommands() {
    // The result is dropped, so a script is not told when the hero stayed put.
    UiDriver::add_command("survival_next_stage", [](UiDriver&, const std::string&) { SurvivalNextStage(); });
}

}  // namespace Games
