#pragma once
// Removes a dead monster or boss from the scene: a dead effect, a fly-back on
// a critical kill, sinking or fading, then destruction. Times in seconds of
// game time. A revive during the removal cancels it.
#include <memory>

#include "battle/characters/character_base.h"
#include "engine/math/curve.h"

namespace engine {
class Template;
}

namespace Game {

enum class DespawnType : int { None = 0, Sink = 1, FadeOut = 2 };

class CharacterDespawn : public CharacterBase {
public:
    DespawnType DespawningType = DespawnType::None;
    bool Delay = false;
    float DelayTime = 0;
    float DestroyTime = 1;
    bool ShowDeadEffect = true;
    bool OverWriteDeadEffect = false;
    std::shared_ptr<engine::Template> DeadEffect;
    engine::Curve FadeOutCurve;
    float SinkSpeed = 1;  // metres per second
    float FlyTime = 1;
    engine::Curve SpeedCurve;
    float SpeedMutil = 5;
    bool flying = false;
    float timer = 0;
    bool timerStarted = false;

    // Starts the removal of the dead character.
    void Despawn(bool isCrit);
    // Removes the character at once: its HUD back to the pool, its object destroyed.
    void Destroy();
    // Stops a removal under way and shows the character again (alpha 1, shadow).
    void Cancel();

    static void describe(engine::TypeBuilder<CharacterDespawn>& t);

protected:
    void on_update() override;
};

}  // namespace Game
