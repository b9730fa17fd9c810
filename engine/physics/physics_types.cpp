/*
 * Ties property names to the setters and members of the physics components, so that a TypeRegistry
 * can build and fill these components by name. Each concrete collider's describe starts from its
 * base's description and adds its own shape values, while KinematicBody has no base entry here.
 * The describe functions supply the names of values and register_physics_types the names of types.
 */
#include "engine/physics/physics_types.h"

#include "engine/physics/character_controller.h"
#include "engine/physics/collider.h"
#include "engine/physics/kinematic_body.h"
#include "engine/scene/type_registry.h"

namespace engine {

void Collider::describe(TypeBuilder<Collider>& t) {
    t.property("trigger", &Collider::set_trigger).property("center", &Collider::set_center);
}

void BoxCollider::describe(TypeBuilder<BoxCollider>& t) { t.base<Collider>().property("size", &BoxCollider::set_size); }

void SphereCollider::describe(TypeBuilder<SphereCollider>& t) {
    t.base<Collider>().property("radius", &SphereCollider::set_radius);
}

void CapsuleCollider::describe(TypeBuilder<CapsuleCollider>& t) {
    t.base<Collider>()
        .property("radius", &CapsuleCollider::set_radius)
        .property("height", &CapsuleCollider::set_height);
}

// Bound as fields straight to the members, unlike the sizes above, so no setter is named for the
// vertex and triangle lists.
void MeshCollider::describe(TypeBuilder<MeshCollider>& t) {
    t.base<Collider>().field("vertices", &MeshCollider::vertices_).field("triangles", &MeshCollider::triangles_);
}

void CharacterController::describe(TypeBuilder<CharacterController>& t) { t.base<CapsuleCollider>(); }

void KinematicBody::describe(TypeBuilder<KinematicBody>& t) {
    t.property("velocity", &KinematicBody::set_velocity).property("use_gravity", &KinematicBody::set_use_gravity);
}

// These strings are what templates and scenes refer to, so renaming one breaks the data that uses
// it.
void register_physics_types(TypeRegistry& registry) {
    registry.add_component<BoxCollider>("BoxCollider");
    registry.add_component<SphereCollider>("SphereCollider");
    registry.add_component<CapsuleCollider>("CapsuleCollider");
    registry.add_component<MeshCollider>("MeshCollider");
    registry.add_component<CharacterController>("CharacterController");
    registry.add_component<KinematicBody>("KinematicBody");
}

}  // namespace engine
