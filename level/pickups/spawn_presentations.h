#pragma once
// How a new enemy comes into the world during its spawn-in time: each enemy
// template carries one presentation, which follows the character's spawn-in
// timer (pre-spawn, every frame of the spawn-in, post-spawn). Until the
// spawn-in is over the enemy has no outline, shadow, AI, agent, overhead HUD
// or collider, so it can neither be hit nor act. The kinds fade it in, raise
// it out of the ground, drop it from above, stand it inside a pooled effect,
// or play its "spawn" animation.
#include <cstdint>
#include <memory>

#include "engine/math/vector.h"
#include "engine/events/event.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"

namespace engine {
class Collider;
class Object;
class Template;
template <class T>
class TypeBuilder;
}  // namespace engine

namespace Game {
class CharacterBase;
class CharacterSpawn;
}  // namespace Game

namespace Games {

class SpawnBase : public engine::Component {
public:
    engine::Handle<Game::CharacterSpawn> characterSpawn;
    engine::Handle<engine::Collider> collider;
    engine::Handle<Game::CharacterBase> enemy;  // kept, not read

    virtual void OnPreSpawn();
    virtual void OnSpawning(float elapsed);
    virtual void OnPostSpawn();

    static void describe(engine::TypeBuilder<SpawnBase>& t);

protected:
    void on_create() override;
    // The character's spawn-in time in seconds (0 without a timer).
    float SpawnTime() const;
    float FrameTime() const;
    Game::CharacterSpawn* Spawn() const;

private:
    engine::Subscription pre_, during_, post_;
};

class FadeInSpawn : public SpawnBase {
public:
    void OnPreSpawn() override;
    void OnSpawning(float elapsed) override;
    void OnPostSpawn() override;
    static void describe(engine::TypeBuilder<FadeInSpawn>& t);
};

// Rises out of the ground from DownHeight below its spawn point.
class RaiseSpawn : public SpawnBase {
public:
    float DownHeight = 10;  // metres
    float speed = 0;        // metres per second

    void OnPreSpawn() override;
    void OnSpawning(float elapsed) override;
    void OnPostSpawn() override;
    static void describe(engine::TypeBuilder<RaiseSpawn>& t);

private:
    engine::Vector3 start_{};
};

// Falls from Height above its spawn point.
class DropSpawn : public SpawnBase {
public:
    float Height = 5;      // metres
    float DropSpeed = 0;   // metres per second

    void OnPreSpawn() override;
    void OnSpawning(float elapsed) override;
    void OnPostSpawn() override;
    static void describe(engine::TypeBuilder<DropSpawn>& t);

private:
    engine::Vector3 start_{};
};

// Stands inside a pooled effect, shown at once or after DelayTime.
class EffectSpawn : public SpawnBase {
public:
    bool Delay = false;
    float DelayTime = 0;  // seconds
    std::shared_ptr<engine::Template> Effect;
    engine::Handle<engine::Object> go;
    bool delayed = false;
    float timer = 0;

    void OnPreSpawn() override;
    void OnSpawning(float elapsed) override;
    void OnPostSpawn() override;
    static void describe(engine::TypeBuilder<EffectSpawn>& t);

private:
    void TakeEffect();
    std::uint32_t life_ = 0;  // the pool life of `go` when it was taken
};

// Plays the character's "spawn" animation state, at once or after DelayTime.
class AnimationSpawn : public SpawnBase {
public:
    bool Delay = false;
    float DelayTime = 0;  // seconds
    float timer = 0;
    bool delayed = true;

    void OnPreSpawn() override;
    void OnSpawning(float elapsed) override;
    static void describe(engine::TypeBuilder<AnimationSpawn>& t);
};

}  // namespace Games
