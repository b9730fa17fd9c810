#pragma once
// Driver commands for scripted checks of a story level (tests only; the game's
// own control stays with the player): put the hero into the current area's
// spawn trigger, hand the hero to its AI, strike every living enemy down,
// break a destructible (hit once by the hero), count the pick-ups lying
// untaken, and expect the save point at a level.
namespace Game {
class CharacterBase;
}

namespace Games {

class EnemySpawnTrigger;
class SpawnArea;

void InstallLevelTestCommands();

// Teleports the hero into an area's spawn trigger (logged "[Test] hero at the
// spawn trigger of AREA"); a driver error when the hero cannot move.
void HeroToSpawnTrigger(Game::CharacterBase& hero, const SpawnArea& area, const EnemySpawnTrigger& trigger);

}  // namespace Games
