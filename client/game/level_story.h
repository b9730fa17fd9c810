#pragma once
// A level's story script as its run record drives it: switched on when the
// level starts, off when it is left, and asked for the pauses around a boss
// wave. Level play supplies the scripts (see LevelPlay::CreateStory).
// Main thread only.
namespace GameClient {

class LevelStory {
public:
    virtual ~LevelStory() = default;

    // Starts listening to the game events of the level.
    virtual void Enable() = 0;
    // Stops listening and stops every running sequence.
    virtual void Disable() = 0;
    // The level starts again in the scene already loaded (a restart at its save
    // point, or the previous level's end moving on into it), right after Enable.
    // No Game_Start comes then, so a script that sets itself up at Game_Start
    // does so again here. Nothing by default.
    virtual void Restart() {}
    // Seconds level play waits before each enemy of a boss wave, and after the boss has spawned.
    virtual float BossPreSpawnTime() const = 0;
    virtual float BossPostSpawnTime() const = 0;

    // The script listening now; null when none is. One level plays at a time,
    // so a record that starts switches off a script left listening by another.
    static LevelStory* Listening() { return listening_; }

protected:
    // Kept by the scripts as they are switched on and off.
    static inline LevelStory* listening_ = nullptr;
};

}  // namespace GameClient
