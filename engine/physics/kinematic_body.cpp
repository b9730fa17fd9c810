/*
 * Enrols each body with its world's physics service, whose step then calls `integrate`.
 */
#include "engine/physics/kinematic_body.h"

#include <algorithm>

#include "engine/physics/physics.h"
#include "engine/scene/transform.h"

namespace engine {

void KinematicBody::on_create() {
    physics_ = &Physics::of(world());
    physics_->bodies_.push_back(this);
}

void KinematicBody::on_destroy() {
    if (physics_) std::erase(physics_->bodies_, this);
    physics_ = nullptr;
}

void KinematicBody::integrate(Vector3 gravity, float dt) {
    if (!is_active_and_enabled()) return;
    // Velocity changes before position: from rest, gravity -10 and dt 0.1 already move the body by
    // -0.1.
    if (use_gravity_) velocity_ += gravity * dt;
    Transform& t = transform();
    t.set_position(t.position() + velocity_ * dt);
}

}  // namespace engine
