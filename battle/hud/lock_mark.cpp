/*
 * lockedTarget ties the calls together: Locked sets it, on_update copies its position to the ring,
 * and UnLock clears it. The selection material is switched along with it, so a change of target
 * has to go through Locked or UnLock rather than through the public handle.
 */
#include "battle/hud/lock_mark.h"

#include "battle/characters/character_base.h"
#include "battle/characters/character_renderer.h"
#include "engine/physics/collider.h"
#include "engine/render/renderer.h"
#include "engine/scene/object.h"
#include "engine/scene/type_registry.h"

namespace Game {

void LockMark::on_create() {
    ins_ = this;
    SetShown(false);
}

void LockMark::on_destroy() {
    if (ins_ == this) ins_ = nullptr;
}

void LockMark::SetShown(bool shown) {
    shown_ = shown;
    for (engine::Renderer* r : object().get_components_in_children<engine::Renderer>(true)) r->set_enabled(shown);
}

void LockMark::Locked(CharacterBase& character) {
    CharacterBase* previous = lockedTarget.get();
    // Locking the same target again changes nothing. After UnLock the handle is empty, so the same
    // character can be locked anew.
    if (previous && &previous->transform() == &character.transform()) return;
    const auto* capsule = character.get_component<engine::CapsuleCollider>();
    const float r = capsule ? capsule->radius() : 0.5f;
    const float s = character.transform().local_scale().x;
    transform().set_position(character.Position());
    // A capsule radius of 0.5 on a character scaled by 2 gives a ring scale of 3 in x and y.
    // Without a capsule the radius counts as 0.5.
    transform().set_local_scale({3 * r * s, 3 * r * s, 1});
    SetShown(true);
    if (previous && previous->characterRenderer) previous->characterRenderer->SetSelectedMaterial(false);
    lockedTarget = &character;
    if (character.characterRenderer) character.characterRenderer->SetSelectedMaterial(true);
}

void LockMark::UnLock() {
    SetShown(false);
    if (CharacterBase* target = lockedTarget.get(); target && target->characterRenderer)
        target->characterRenderer->SetSelectedMaterial(false);
    lockedTarget.reset();
}

void LockMark::on_update() {
    if (CharacterBase* target = lockedTarget.get()) transform().set_position(target->Position());
}

void LockMark::describe(engine::TypeBuilder<LockMark>&) {}

}  // namespace Game
