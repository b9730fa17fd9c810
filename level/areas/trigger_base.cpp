/*
 * Turns collider contacts into calls for the hero alone: both contact callbacks go through HeroOf,
 * and a contact that yields no hero is dropped. The triggered flag holds back entries but not
 * exits, so TriggerExit still runs after a one-shot trigger has fired. Box finds the collider on
 * first use, which lets Enable and Disable work before on_create has run.
 */
#include "level/areas/trigger_base.h"

#include "battle/characters/character_base.h"
#include "battle/characters/character_health.h"
#include "engine/physics/collider.h"
#include "engine/scene/object.h"
#include "engine/scene/type_registry.h"

namespace Games {

void TriggerBase::on_create() { Box(); }

engine::BoxCollider* TriggerBase::Box() {
    // Areas switch their triggers in their own creation, which may come first.
    if (!box) box = get_component<engine::BoxCollider>();
    return box.get();
}

Game::CharacterBase* TriggerBase::HeroOf(engine::Collider& other) {
    if (!other.object().compare_tag("Character")) return nullptr;
    auto* character = other.object().get_component<Game::CharacterBase>();
    if (!character || !character->characterHealth) return nullptr;
    return character->characterHealth->RoleType == Game::RoleType::Hero ? character : nullptr;
}

void TriggerBase::on_trigger_enter(engine::Collider& other) {
    Game::CharacterBase* hero = HeroOf(other);
    if (!hero || triggered) return;
    TriggerEnter(hero);
    // Set after the call, so an override that skips the base TriggerEnter is still limited to one
    // firing.
    if (!RepeatAble) triggered = true;
}

void TriggerBase::on_trigger_exit(engine::Collider& other) {
    if (Game::CharacterBase* hero = HeroOf(other)) TriggerExit(hero);
}

void TriggerBase::TriggerEnter(Game::CharacterBase* /*character*/) { OnTriggered.invoke(); }

void TriggerBase::TriggerExit(Game::CharacterBase* /*character*/) {}

void TriggerBase::Enable() {
    if (engine::BoxCollider* b = Box()) b->set_enabled(true);
}

void TriggerBase::Disable() {
    if (engine::BoxCollider* b = Box()) b->set_enabled(false);
}

void TriggerBase::Reset() {
    triggered = false;
    OnReset.invoke();
}

// Being const, it cannot store what it finds as Box does, so it searches again while the handle is
// empty. No box counts as off.
bool TriggerBase::BoxEnabled() const {
    const engine::BoxCollider* b = box.get() ? box.get() : get_component<engine::BoxCollider>();
    return b && b->enabled();
}

void TriggerBase::describe(engine::TypeBuilder<TriggerBase>& t) {
    t.field("RepeatAble", &TriggerBase::RepeatAble).field("box", &TriggerBase::box);
}

}  // namespace Games
