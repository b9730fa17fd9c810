#pragma once
// The door into a running level. A level scene holds one game manager: other
// layers pause and resume play, end it, restart it at the save point, start a
// wave, hand over picked-up rewards, heal the hero and reach the current game
// mode through it. It owns the game-mode object built from the client's
// current mode when the scene is created; the mode does the work. Its two
// static flags tell the whole program whether play is running.
#include <cstdint>
#include <memory>

#include "client/data/item_data.h"
#include "engine/math/curve.h"
#include "engine/scene/component.h"
#include "level/modes/game_level_mode.h"

namespace engine {
template <class T>
class TypeBuilder;
}

namespace Games {

class GameManager : public engine::Component {
public:
    // The level scene's manager; null outside a level scene.
    static GameManager* Ins() { return ins_; }
    // Play is running: set when the manager starts and by every resume, cleared
    // by every pause. Characters, input and the mode's step work only while set.
    static inline bool GameStarted = false;
    // A level scene is in play: set when the manager starts, cleared by GameOver.
    static inline bool isOnGame = false;

    // Saturation over the hero's death grey-out and over a revive.
    engine::Curve DeadColorCure;
    engine::Curve ReviveColorCure;
    // Time scale and camera distance factor over the boss-death slow motion
    // (evaluated at elapsed / BossDeadAnimationTime, 0..1).
    engine::Curve BossDeadTimeScaleCurve;
    engine::Curve BossDeadCameraDistanceCurve;
    // Seconds of the boss-death slow motion.
    float BossDeadAnimationTime = 2;
    // The hero fires at its locked target by itself.
    bool AutoFire = true;
    // The developer console's realtime-light switch.
    bool OpenRealtimeLight = true;
    // Deaths in the current level run (0 when the level mode starts).
    int DeadCount = 0;
    // Free revives left.
    int FreeTimes = 3;
    // The current mode; null when the client's mode number is unknown.
    std::unique_ptr<GameModeBase> GameMode;

    // Play pauses / goes on: GameStarted cleared / set, then the mode's own step.
    void PauseGame();
    void ResumeGame();
    // The level restarts at the save point the client has restored.
    void ResetGameToSavePoint();
    // Starts a wave in the current area (the area's entry trigger).
    void SpawnEnemy();
    // The mode's game over, then isOnGame cleared; the time scale returns to 1.
    void GameOver();
    // A picked-up drop or a story reward.
    void GetDropItem(const GameClient::GameReward& reward);
    // Raises the hero's maximum HP to its record's life x percent, healing the gain.
    void UI_UpHpLimit(float percent);
    // Heals the hero by hp, clamped to its maximum, with the HUD animated.
    void UI_Cure(int hp);
    // The current mode as T; null when there is none or it is not a T (callers check).
    template <class T>
    T* GetGameMode() const {
        return dynamic_cast<T*>(GameMode.get());
    }

    static void describe(engine::TypeBuilder<GameManager>& t);

protected:
    void on_create() override;
    void on_start() override;
    void on_update() override;
    void on_destroy() override;

private:
    static inline GameManager* ins_ = nullptr;
};

}  // namespace Games
