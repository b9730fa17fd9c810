/*
 * Ties a scene object to an agent in the navigation crowd. Enabling joins the crowd and disabling
 * leaves it; in between, before_update passes outside changes of the transform to the crowd, and
 * after_update copies the crowd's result back and turns the object. The last position written is
 * remembered to tell the two apart. Settings are kept here and forwarded when there is a crowd, so
 * they can be set before joining and survive leaving.
 */
#include "engine/navigation/nav_mesh_agent.h"

#include <algorithm>

#include "engine/navigation/navigation.h"
#include "engine/scene/transform.h"

namespace engine {

void NavMeshAgent::on_create() {
    navigation_ = &Navigation::of(world());
    navigation_->agents_.push_back(this);
}

void NavMeshAgent::on_enable() { join(); }

void NavMeshAgent::on_disable() { leave(); }

void NavMeshAgent::on_destroy() {
    leave();
    // Takes the raw pointer off the list, which would otherwise dangle once this object is gone.
    if (navigation_) std::erase(navigation_->agents_, this);
    navigation_ = nullptr;
}

void NavMeshAgent::join() {
    if (!navigation_) return;
    // Making the mesh may join every live agent, this one included: leave after it.
    NavCrowd* crowd = navigation_->crowd();
    leave();
    crowd_ = crowd;
    if (!crowd_) return;
    id_ = crowd_->add(transform().position(), params_);
    // The stopped state is kept here, not in params_, so each new crowd entry has to be told
    // again.
    crowd_->set_stopped(id_, stopped_);
    write_position();
}

void NavMeshAgent::leave() {
    if (crowd_) crowd_->remove(id_);
    crowd_ = nullptr;
    id_ = {};
}

void NavMeshAgent::apply_params() {
    if (crowd_) crowd_->set_params(id_, params_);
}

void NavMeshAgent::write_position() {
    if (!crowd_ || !crowd_->on_mesh(id_)) return;
    // Remembered so that before_update can recognise a move made by other code.
    written_ = crowd_->position(id_);
    transform().set_position(written_);
}

void NavMeshAgent::before_update() {
    if (!crowd_ || !crowd_->on_mesh(id_)) return;
    const Vector3 now = transform().position();
    // The squared limit 1e-8 means a shift of more than 0.0001; smaller differences are ignored.
    if ((now - written_).squared_length() > 1e-8f) crowd_->project(id_, now);
}

void NavMeshAgent::after_update(float dt) {
    if (!crowd_ || !crowd_->on_mesh(id_)) return;
    write_position();
    if (!crowd_->steering(id_)) return;
    Vector3 v = crowd_->velocity(id_);
    // Only the horizontal direction counts, so slopes do not tilt the object. Below a speed of
    // 0.01 (squared 1e-4) the heading is left alone.
    v.y = 0;
    if (v.squared_length() < 1e-4f) return;
    Transform& t = transform();
    t.set_rotation(rotate_towards(t.rotation(), Quaternion::look_rotation(v), angular_speed_ * dt));
}

void NavMeshAgent::set_speed(float v) {
    params_.speed = std::max(v, 0.0f);
    apply_params();
}
void NavMeshAgent::set_acceleration(float a) {
    params_.acceleration = std::max(a, 0.0f);
    apply_params();
}
void NavMeshAgent::set_stopping_distance(float d) {
    params_.stopping_distance = std::max(d, 0.0f);
    apply_params();
}
void NavMeshAgent::set_auto_braking(bool on) {
    params_.auto_braking = on;
    apply_params();
}
void NavMeshAgent::set_radius(float r) {
    params_.radius = std::max(r, 0.0f);
    apply_params();
}
void NavMeshAgent::set_height(float h) {
    params_.height = std::max(h, 0.0f);
    apply_params();
}
void NavMeshAgent::set_avoidance_priority(int priority) {
    params_.priority = std::clamp(priority, 0, 99);
    apply_params();
}
void NavMeshAgent::set_area_mask(AreaMask mask) {
    params_.area_mask = mask;
    apply_params();
}

bool NavMeshAgent::is_on_nav_mesh() const { return crowd_ && crowd_->on_mesh(id_); }

bool NavMeshAgent::set_destination(Vector3 target) { return crowd_ && crowd_->set_destination(id_, target); }

Vector3 NavMeshAgent::destination() const { return crowd_ ? crowd_->destination(id_) : transform().position(); }

bool NavMeshAgent::calculate_path(Vector3 target, NavPath& path) const {
    path.clear();
    return crowd_ && crowd_->compute_path(id_, target, path);
}

bool NavMeshAgent::set_path(const NavPath& path) { return crowd_ && crowd_->set_path(id_, path); }

void NavMeshAgent::reset_path() {
    if (crowd_) crowd_->reset_path(id_);
}

bool NavMeshAgent::has_path() const { return crowd_ && crowd_->has_path(id_); }

// Zero is also the answer without a crowd, so it does not prove arrival by itself.
float NavMeshAgent::remaining_distance() const { return crowd_ ? crowd_->remaining_distance(id_) : 0.0f; }

bool NavMeshAgent::is_stopped() const { return stopped_; }

void NavMeshAgent::set_stopped(bool stopped) {
    // Stored even without a crowd, so that join() can apply it later.
    stopped_ = stopped;
    if (crowd_) crowd_->set_stopped(id_, stopped);
}

bool NavMeshAgent::warp(Vector3 position) {
    if (!crowd_) return false;
    const bool on = crowd_->warp(id_, position);
    // Also updates written_, so the jump is not taken for an outside move in the next
    // before_update.
    write_position();
    return on;
}

bool NavMeshAgent::move(Vector3 offset) {
    if (!crowd_ || !crowd_->move(id_, offset)) return false;
    write_position();
    return true;
}

Vector3 NavMeshAgent::velocity() const { return crowd_ ? crowd_->velocity(id_) : Vector3{}; }

}  // namespace engine
