/*
 * Turns the first touch of the hero into one reward and one trip back to the pool. A contact goes
 * from on_trigger_enter to HandleGetItem, which pays the mode, closes the box and sets up the fade
 * and the despawn. The flag taken_ links the methods: HandleGetItem sets it, later contacts stop
 * at it, and on_enable clears it for the next use of the object.
 */
#include "level/pickups/drop_item.h"

#include "battle/characters/character_base.h"
#include "battle/characters/hero.h"
#include "battle/skills/pool.h"
#include "client/data/item_data.h"
#include "engine/math/quaternion.h"
#include "engine/physics/collider.h"
#include "engine/scene/object.h"
#include "engine/scene/pools.h"
#include "engine/scene/template.h"
#include "engine/scene/transform.h"
#include "engine/scene/type_registry.h"
#include "engine/scene/world.h"
#include "level/effects/fade_controller.h"
#include "level/game/game_manager.h"

namespace Games {

void DropItem::on_create() {
    if (!FadeController) FadeController = get_component<Games::FadeController>();
    if (!box) box = get_component<engine::BoxCollider>();
}

// Undoes what the previous pick-up left behind: with taken_ still set or the box still off, a
// reused object could not be picked up again.
void DropItem::on_enable() {
    taken_ = false;
    if (engine::BoxCollider* b = box.get()) b->set_enabled(true);
    if (Games::FadeController* fade = FadeController.get()) fade->FadeIn();
}

void DropItem::on_trigger_enter(engine::Collider& other) {
    if (taken_ || !other.object().compare_tag("Character")) return;
    auto* hero = other.object().get_component<Game::Hero>();
    if (!hero) return;
    HandleGetItem(*hero);
}

void DropItem::HandleGetItem(Game::CharacterBase& picker) {
    // Contacts already gathered in this physics step still arrive after the box goes off.
    if (taken_) return;
    // Set before the reward is handed over, so a call that comes back here meanwhile stops at the
    // check above.
    taken_ = true;
    if (GameManager* manager = GameManager::Ins()) manager->GetDropItem(GameClient::GameReward{ItemId, Count});
    if (engine::BoxCollider* b = box.get()) b->set_enabled(false);

    engine::Pools& pools = world().pools();
    // The pool may hand this object out again before the calls below come due:
    // they act only on the life they were made in.
    const std::uint32_t life = pools.life_of(object());
    // With the default of 1 s the fade starts 1 s after the pick-up, which leaves 2 s of the 3 s
    // return delay for it.
    call_later(FadeOutDelayTime, [this, life] {
        if (world().pools().life_of(object()) != life) return;
        if (Games::FadeController* fade = FadeController.get()) fade->FadeOut();
    });
    if (UseGetEffect && GetEffect) Game::Pool::SpawnEffect(*GetEffect, picker.CenterPosition(), engine::Quaternion::identity());
    // An object that belongs to no pool is not despawned: it stays in the scene, taken and with
    // its box off.
    if (pools.pool_of(object())) pools.despawn(object(), kReturnDelay);
}

void DropItem::describe(engine::TypeBuilder<DropItem>& t) {
    t.field("ItemId", &DropItem::ItemId)
        .field("Count", &DropItem::Count)
        .field("UseGetEffect", &DropItem::UseGetEffect)
        .field("GetEffect", &DropItem::GetEffect)
        .field("FadeOutDelayTime", &DropItem::FadeOutDelayTime)
        .field("box", &DropItem::box);
}

}  // namespace Games
