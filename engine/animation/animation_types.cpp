/*
 * Registers the two components and the update mode enumeration, whose strings are the values that
 * the animator's update_mode field takes in templates.
 */
#include "engine/animation/animation_types.h"

#include "engine/animation/animator.h"
#include "engine/animation/clip_player.h"
#include "engine/scene/type_registry.h"

namespace engine {

void register_animation_types(TypeRegistry& registry) {
    registry.add_enum<Animator::UpdateMode>(
        "AnimatorUpdateMode",
        {{"ScaledTime", Animator::UpdateMode::ScaledTime}, {"UnscaledTime", Animator::UpdateMode::UnscaledTime}});
    registry.add_component<Animator>("Animator");
    registry.add_component<ClipPlayer>("ClipPlayer");
}

}  // namespace engine
