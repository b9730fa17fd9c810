#include "level/pickups/clip_calls.h"
#include "level/pickups/drop_item.h"
#include "engine/scene/type_registry.h"

// Apart from drop_item.cpp: no physics types here, so the clip player may be named.
#include "engine/animation/clip_player.h"

namespace Games {

void AnimationItem::on_create() {
    DropItem::on_create();
    if (!Animation) Animation = get_component<engine::ClipPlayer>();
}

void AnimationItem::HandleGetItem(Game::CharacterBase& picker) {
    if (Taken()) return;
    DropItem::HandleGetItem(picker);
    PlayClip(Animation, AnimationName);
}

void AnimationItem::on_disable() {
    // Back to the resting pose for the next use; a switched-off player does
    // not step, so the pose is set at once.
    if (!DefaultAnimation.empty()) ShowClipFirstFrame(Animation, DefaultAnimation);
}

void AnimationItem::describe(engine::TypeBuilder<AnimationItem>& t) {
    t.base<DropItem>()
        .field("Animation", &AnimationItem::Animation)
        .field("AnimationName", &AnimationItem::AnimationName)
        .field("DefaultAnimation", &AnimationItem::DefaultAnimation);
}

}  // namespace Games
