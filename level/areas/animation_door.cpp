// Kept apart from door.cpp: the clip player's pose and the physics pose
// cannot meet in one file.
#include "engine/animation/clip_player.h"
#include "engine/scene/type_registry.h"
#include "level/areas/door.h"

namespace Games {

void AnimationDoor::on_create() {
    Door::on_create();
    if (!animation) animation = get_component<engine::ClipPlayer>();
}

void AnimationDoor::ShowOpen() {
    Door::ShowOpen();
    if (engine::ClipPlayer* player = animation.get()) player->play("open");
}

void AnimationDoor::ShowClose() {
    Door::ShowClose();
    if (engine::ClipPlayer* player = animation.get()) player->play("close");
}

void AnimationDoor::describe(engine::TypeBuilder<AnimationDoor>& t) {
    t.base<Door>().field("animation", &AnimationDoor::animation);
}

}  // namespace Games
