#pragma once
// The game modes of a level scene. The game manager owns one mode object,
// built from the client's current mode when the scene is created; the mode
// does the work of play: it creates the player's hero and the enemies and
// runs the wave routine that turns the run record's enemy list into
// characters in a fight area, with the boss announcement and the boss's
// introduction and follow-up sequences.
//
// Modes are plain objects: every timed sequence of a mode runs on the
// component that hosts it (the game manager), so it ends with the scene.
#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "client/data/data_enums.h"
#include "client/data/item_data.h"
#include "engine/math/quaternion.h"
#include "engine/math/vector.h"
#include "engine/scene/routine.h"

namespace engine {
class Component;
class Object;
}  // namespace engine

namespace GameClient {
class HeroInfo;
struct Level;
}  // namespace GameClient

namespace Game {
class CharacterBase;
}

namespace Games {

class SpawnArea;

class GameModeBase {
public:
    virtual ~GameModeBase() = default;

    // A new mode object for the mode number (1..6), with `mode` set; null
    // (logged) for any other number, and the level then runs with no mode.
    static std::unique_ptr<GameModeBase> SelectGameMode(std::int32_t mode);

    // --- the mode's steps, called by the game manager ---
    // The manager was created.
    virtual void OnCreate() {}
    // Starts a wave in the current area.
    virtual void SpawnEnemy() {}
    // The level restarts at the save point the client has restored.
    virtual void ResetGameToSavePoint() {}
    virtual void GameFailed() {}
    // The scene started: the mode creates the hero and opens the first area.
    virtual void OnBegin() {}
    // The sequence after a boss wave has spawned; `boss` is the wave's boss
    // (the last enemy created when the boss itself could not be), null when
    // the wave created nothing.
    virtual engine::Routine OnBossPostSpawn(Game::CharacterBase* boss);
    // The per-frame step, only while play is running.
    virtual void OnFrame() {}
    virtual void GameWin() {}
    // A paused level goes on.
    virtual void ResumeGame() {}
    // The manager is being destroyed.
    virtual void OnRelease() {}
    virtual void PauseGame() {}
    // Applies a picked-up reward; nothing in the base.
    virtual void GetDropItem(const GameClient::GameReward& reward) { (void)reward; }
    // The sequence before the enemies of a boss wave are created.
    virtual engine::Routine OnBossPreSpawn();
    // The level is being left.
    virtual void GameOver() {}

    // Creates the player's hero at a point and makes it the controlled hero;
    // null (logged) when its template is missing.
    Game::CharacterBase* InitMainHero(const GameClient::HeroInfo& info, engine::Vector3 position,
                                      engine::Quaternion rotation);
    // Creates an enemy of the wave at `position` facing `hero` (bosses are
    // not turned); null (logged) when its template is missing.
    Game::CharacterBase* InstantiateEnemy(const GameClient::HeroInfo& info, engine::Vector3 position,
                                          const Game::CharacterBase* hero);
    // Replaces the blob shadow of a character's template by the shared "Shadow".
    void SetShadow(engine::Object& character);
    // Opens / closes the navigation area `doorMask` (3..5) to the hero.
    void AddHeroWalkMask(int doorMask);
    void RemoveHeroWalkMask(int doorMask);

    // The component the mode's sequences run on (the game manager); set by it.
    engine::Component* host = nullptr;

    // A wave routine is running (any of them: waves may overlap).
    bool spawning = false;
    // The "Args" value of the level layout.
    std::int32_t levelArgs = 0;
    // The mode number this object was built for.
    GameClient::GameMode mode = GameClient::GameMode::Level;
    Game::CharacterBase* mainHero = nullptr;
    const GameClient::Level* levelData = nullptr;

    // Running wave routines; `spawning` is set while it is above zero.
    int RunningWaves() const { return runningWaves_; }

protected:
    // Starts the wave routine on the host (sets `spawning`).
    void SpawnWave(SpawnArea& area, Game::CharacterBase* hero, float delay);
    // The wave routine: waits `delay`, fetches the run record's next wave and
    // creates it in `area`, with the boss sequences for a boss wave.
    engine::Routine SpawnEnemy(SpawnArea& area, Game::CharacterBase* hero, float delay);

    // Runs a sequence on the host, optionally under a name that StopRoutine stops.
    void RunRoutine(engine::Routine routine, const std::string& name = {});
    void StopRoutine(const std::string& name);

private:
    int runningWaves_ = 0;
    std::map<std::string, engine::RoutineHandle, std::less<>> namedRoutines_;
};

// The HUD text of an enemy: an elite's prefix followed directly by its name,
// empty for normal monsters and bosses.
std::string EnemyHudText(const GameClient::HeroInfo& info);

}  // namespace Games
