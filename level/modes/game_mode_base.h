#pragma once
// The game modes of a level scene: the game manager owns one, built from the
// client's current mode; the mode does the work of play. This first form holds
// only what the run records call.
namespace Games {

class GameModeBase {
public:
    virtual ~GameModeBase() = default;
    // The level is being left: play stops.
    virtual void GameOver() {}
    // The level restarts at the save point the client has restored.
    virtual void ResetGameToSavePoint() {}
    // A paused level goes on.
    virtual void ResumeGame() {}
};

// The story level mode, the base of every other mode.
class GameLevelMode : public GameModeBase {
public:
    // Shows the current area's save and shop point.
    virtual void ShowShopPoint() {}
};

}  // namespace Games
