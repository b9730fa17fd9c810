#pragma once
// Base of the hero triggers of a level: a trigger box that reacts only to the
// player's hero (a collider tagged "Character" whose character has the role
// Hero). Entering calls TriggerEnter once until Reset, or on every entry when
// RepeatAble; leaving calls TriggerExit. Enable and Disable switch the box.
#include "engine/events/event.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"

namespace engine {
class BoxCollider;
class Collider;
template <class T>
class TypeBuilder;
}  // namespace engine

namespace Game {
class CharacterBase;
}

namespace Games {

class TriggerBase : public engine::Component {
public:
    // Fires on every entry; otherwise once until Reset.
    bool RepeatAble = false;
    // The trigger volume (a trigger collider); the object's own box when not set.
    engine::Handle<engine::BoxCollider> box;
    // Called when the trigger fires and when it is reset (code adds the calls).
    engine::Event<void()> OnTriggered;
    engine::Event<void()> OnReset;
    // Fired and inert until Reset.
    bool triggered = false;

    virtual void TriggerEnter(Game::CharacterBase* character);
    virtual void TriggerExit(Game::CharacterBase* character);
    virtual void Enable();
    virtual void Disable();
    virtual void Reset();

    // Whether the box is switched on.
    bool BoxEnabled() const;
    // The player's hero behind a collider: tagged "Character", role Hero; else null.
    static Game::CharacterBase* HeroOf(engine::Collider& other);

    static void describe(engine::TypeBuilder<TriggerBase>& t);

protected:
    void on_create() override;
    void on_trigger_enter(engine::Collider& other) override;
    void on_trigger_exit(engine::Collider& other) override;
    engine::BoxCollider* Box();
};

}  // namespace Games
