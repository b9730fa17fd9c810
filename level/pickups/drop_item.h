#pragma once
// A pick-up lying where an enemy died, taken from the "Effect" pool by the
// level mode with its reward set. The player's hero walking over it takes it
// once: the reward goes to the mode, the box switches off, the pick-up fades
// out after FadeOutDelayTime and returns to its pool 3 s after the pick-up.
// The animated kind plays a clip when taken and its resting pose when it is
// switched off.
#include <cstdint>
#include <memory>
#include <string>

#include "engine/scene/component.h"
#include "engine/scene/handle.h"

namespace engine {
class BoxCollider;
class ClipPlayer;
class Collider;
class Template;
template <class T>
class TypeBuilder;
}  // namespace engine

namespace Game {
class CharacterBase;
}

namespace Games {

class FadeController;

class DropItem : public engine::Component {
public:
    static constexpr float kReturnDelay = 3;  // seconds after the pick-up

    std::int32_t ItemId = 0;
    std::int32_t Count = 0;
    engine::Handle<Games::FadeController> FadeController;
    bool UseGetEffect = false;
    // Shown at the hero's centre when taken ("Effect" pool).
    std::shared_ptr<engine::Template> GetEffect;
    float FadeOutDelayTime = 1;  // seconds
    engine::Handle<engine::BoxCollider> box;

    // Hands the reward to the mode and starts the pick-up's way back to its pool.
    virtual void HandleGetItem(Game::CharacterBase& picker);
    // Taken in this life (a second contact of the same step grants nothing).
    bool Taken() const { return taken_; }

    static void describe(engine::TypeBuilder<DropItem>& t);

protected:
    void on_create() override;
    void on_enable() override;
    void on_trigger_enter(engine::Collider& other) override;

private:
    bool taken_ = false;
};

class AnimationItem : public DropItem {
public:
    engine::Handle<engine::ClipPlayer> Animation;
    std::string AnimationName;
    std::string DefaultAnimation;

    void HandleGetItem(Game::CharacterBase& picker) override;
    static void describe(engine::TypeBuilder<AnimationItem>& t);

protected:
    void on_create() override;
    void on_disable() override;
};

}  // namespace Games
