/*
 * Opens and closes the entry doors of a fight area. OpenDoor and CloseDoor change the collider and
 * the hero's walkable areas, then call the virtual ShowOpen or ShowClose, where derived doors add
 * their visuals. Overrides must call the Door version too, since that is what sets the open flag.
 */
#include "level/areas/door.h"

#include "engine/physics/collider.h"
#include "engine/scene/type_registry.h"
#include "level/effects/fade_controller.h"
#include "level/game/game_manager.h"

namespace Games {

namespace {

// Null when there is no manager or no mode; the door then still changes its collider and look, but
// no walk mask.
GameModeBase* CurrentMode() {
    GameManager* manager = GameManager::Ins();
    return manager ? manager->GameMode.get() : nullptr;
}

}  // namespace

void Door::on_create() {
    if (!DoorTrigger) DoorTrigger = get_component<engine::BoxCollider>();
}

void Door::OpenDoor() {
    if (engine::BoxCollider* box = DoorTrigger.get()) box->set_enabled(true);
    if (GameModeBase* mode = CurrentMode()) mode->AddHeroWalkMask(WalkAbleMask);
    ShowOpen();
}

void Door::CloseDoor() {
    if (engine::BoxCollider* box = DoorTrigger.get()) box->set_enabled(false);
    if (GameModeBase* mode = CurrentMode()) mode->RemoveHeroWalkMask(WalkAbleMask);
    ShowClose();
}

void Door::ShowOpen() { open = true; }

void Door::ShowClose() { open = false; }

void Door::describe(engine::TypeBuilder<Door>& t) {
    t.field("WalkAbleMask", &Door::WalkAbleMask).field("DoorTrigger", &Door::DoorTrigger);
}

void AirDoor::ShowOpen() {
    Door::ShowOpen();
    if (Games::FadeController* barrier = FadeController.get()) barrier->FadeOut();
}

void AirDoor::ShowClose() {
    Door::ShowClose();
    if (Games::FadeController* barrier = FadeController.get()) barrier->FadeIn();
}

void AirDoor::describe(engine::TypeBuilder<AirDoor>& t) {
    t.base<Door>().field("FadeController", &AirDoor::FadeController);
}

}  // namespace Games
