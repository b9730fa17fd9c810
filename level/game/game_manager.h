#pragma once
// The door into a running level. A level scene holds one game manager; its
// static flags tell the whole program whether play is running.
#include <memory>

#include "engine/scene/component.h"
#include "level/modes/game_mode_base.h"

namespace Games {

class GameManager : public engine::Component {
public:
    // The level scene's manager; null outside a level scene.
    static GameManager* Ins() { return ins_; }
    // Play is running (cleared while paused and at game over).
    static inline bool GameStarted = false;
    // A level scene is in play.
    static inline bool isOnGame = false;

    // The player's deaths in the current level (the run records count them).
    int DeadCount = 0;
    // The developer console's realtime-light switch.
    bool OpenRealtimeLight = true;
    // The current game mode.
    std::unique_ptr<GameModeBase> GameMode;

    // The mode's game over, then isOnGame cleared.
    void GameOver();
    // The mode restarts the level at the save point the client has restored.
    void ResetGameToSavePoint();
    // A paused level goes on: GameStarted set again, then the mode resumes.
    void ResumeGame();
    // The current mode as T; null when there is none or it is not a T.
    template <class T>
    T* GetGameMode() const {
        return dynamic_cast<T*>(GameMode.get());
    }

protected:
    void on_create() override { ins_ = this; }
    void on_destroy() override {
        if (ins_ == this) ins_ = nullptr;
    }

private:
    static inline GameManager* ins_ = nullptr;
};

}  // namespace Games
