#pragma once
// The door into a running level. A level scene holds one game manager; its
// static flags tell the whole program whether play is running.
#include "engine/scene/component.h"

namespace Games {

class GameManager : public engine::Component {
public:
    // The level scene's manager; null outside a level scene.
    static GameManager* Ins() { return ins_; }
    // Play is running (cleared while paused and at game over).
    static inline bool GameStarted = false;
    // A level scene is in play.
    static inline bool isOnGame = false;

protected:
    void on_create() override { ins_ = this; }
    void on_destroy() override {
        if (ins_ == this) ins_ = nullptr;
    }

private:
    static inline GameManager* ins_ = nullptr;
};

}  // namespace Games
