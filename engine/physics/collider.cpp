/*
 * Keeps a body in the physics world for each collider. on_create makes it switched off, on_enable
 * refreshes and switches it on, on_disable switches it off, and on_destroy removes it and clears
 * `physics_`, which sync, on_disable and the setters test first. A setter called before creation
 * therefore only stores its value, and make_shape reads it later.
 */
#include "engine/physics/collider.h"

#include <algorithm>

#include "engine/physics/physics.h"
#include "engine/scene/object.h"

namespace engine {

void Collider::on_create() {
    physics_ = &Physics::of(world());
    BodyDesc desc;
    desc.shape = make_shape();
    desc.pose = current_pose();
    desc.layer = object().layer();
    desc.trigger = trigger_;
    desc.enabled = false;  // on_enable turns it on
    desc.user = this;
    body_ = physics_->collision_.create(desc);
    physics_->colliders_.push_back(this);
}

void Collider::on_enable() {
    CollisionWorld& world = physics_->collision_;
    // sync does not follow the transform of a disabled collider, so pose and layer are brought up
    // to date before queries can find the body.
    world.set_pose(body_, current_pose());
    world.set_layer(body_, object().layer());
    world.set_enabled(body_, true);
}

void Collider::on_disable() {
    if (physics_) physics_->collision_.set_enabled(body_, false);
}

void Collider::on_destroy() {
    if (!physics_) return;
    physics_->collision_.destroy(body_);
    std::erase(physics_->colliders_, this);
    body_ = {};
    physics_ = nullptr;
}

Pose Collider::current_pose() const {
    const Transform& t = transform();
    return {t.position(), t.rotation(), t.lossy_scale()};
}

void Collider::sync() {
    if (!physics_) return;
    CollisionWorld& world = physics_->collision_;
    if (!is_active_and_enabled() || is_destroying() || object().is_destroying()) {
        world.set_enabled(body_, false);
        return;
    }
    const Pose pose = current_pose();
    const Pose& body = world.pose(body_);
    // set_pose marks the body as changed, which costs fresh trigger tests at the next pass, so an
    // object at rest must not get here.
    if (!(pose.position == body.position) || !(pose.rotation == body.rotation) || !(pose.scale == body.scale))
        world.set_pose(body_, pose);
    if (world.layer(body_) != object().layer()) world.set_layer(body_, object().layer());
}

void Collider::set_trigger(bool trigger) {
    trigger_ = trigger;
    if (physics_) physics_->collision_.set_trigger(body_, trigger);
}

void Collider::set_center(Vector3 center) {
    center_ = center;
    shape_changed();
}

void Collider::shape_changed() {
    if (physics_) physics_->collision_.set_shape(body_, make_shape());
}

void BoxCollider::set_size(Vector3 size) {
    size_ = size;
    shape_changed();
}

Shape BoxCollider::make_shape() const { return {BoxShape{size_}, center()}; }

void SphereCollider::set_radius(float radius) {
    radius_ = std::max(radius, 0.0f);
    shape_changed();
}

Shape SphereCollider::make_shape() const { return {SphereShape{radius_}, center()}; }

void CapsuleCollider::set_radius(float radius) {
    radius_ = std::max(radius, 0.0f);
    shape_changed();
}

void CapsuleCollider::set_height(float height) {
    height_ = std::max(height, 0.0f);
    shape_changed();
}

Shape CapsuleCollider::make_shape() const { return {CapsuleShape{radius_, height_}, center()}; }

void MeshCollider::set_mesh(std::shared_ptr<const TriangleMesh> mesh) {
    mesh_ = std::move(mesh);
    shape_changed();
}

Shape MeshCollider::make_shape() const { return {MeshShape{mesh_}, center()}; }

void MeshCollider::on_create() {
    // The triangles must become a mesh before the base class calls make_shape. A mesh already
    // given through set_mesh wins and leaves them unused.
    if (!mesh_ && !vertices_.empty()) {
        mesh_ = std::make_shared<TriangleMesh>(vertices_, triangles_);
        // Swapping with an empty vector gives the memory back, which clear() would not.
        std::vector<Vector3>().swap(vertices_);  // the mesh keeps its own copy
        std::vector<std::uint32_t>().swap(triangles_);
    }
    Collider::on_create();
}

}  // namespace engine
