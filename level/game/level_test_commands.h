#pragma once
// Driver commands for scripted checks of a story level (tests only; the game's
// own control stays with the player): put the hero into the current area's
// spawn trigger, hand the hero to its AI, strike every living enemy down,
// break a destructible (hit once by the hero), count the pick-ups lying
// untaken, and expect the save point at a level.
namespace Games {

void InstallLevelTestCommands();

}  // namespace Games
