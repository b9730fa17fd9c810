#pragma once
// Makes the physics components known to templates and scenes: BoxCollider, SphereCollider,
// CapsuleCollider, MeshCollider, CharacterController and KinematicBody. The executable
// calls this once at start-up; calling it again changes nothing.
namespace engine {

class TypeRegistry;

void register_physics_types(TypeRegistry& registry);

}  // namespace engine
