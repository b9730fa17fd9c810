#pragma once
// Makes the animation components known to templates and scenes: Animator and
// ClipPlayer, with the enumeration AnimatorUpdateMode. The executable calls this
// once at start-up; calling it again changes nothing.
namespace engine {

class TypeRegistry;

void register_animation_types(TypeRegistry& registry);

}  // namespace engine
