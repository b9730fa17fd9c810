/*
 * Stores local position, rotation and scale, and derives world values from the parent chain when
 * they are read. World setters convert their input to the parent's space and pass it to the local
 * setters, which mark the subtree dirty and then call on_local_changed(). A later read rebuilds
 * the cached matrix and rotation, ancestors first. Hierarchy changes go through detach() and
 * attach(), which keep the parent pointer and the parent's child list in step, while set_parent()
 * adds the checks and tells the world.
 */
#include "engine/scene/transform.h"

#include "engine/base/log.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"

#include <algorithm>

namespace engine {

Transform::Transform() {
    is_transform_ = true;
    wants_ = 0;
}

void Transform::mark_dirty() {
    // A dirty transform's descendants are dirty already.
    if (dirty_) return;
    dirty_ = true;
    for (Transform* c : children_) c->mark_dirty();
}

// Recurses up to the nearest clean ancestor, or the root, and rebuilds on the way back down. A
// clean transform therefore has clean ancestors, which is what allows mark_dirty() to stop early.
void Transform::ensure_world() const {
    if (!dirty_) return;
    const Matrix4x4 local = Matrix4x4::trs(local_position_, local_rotation_, local_scale_);
    if (parent_) {
        parent_->ensure_world();
        local_to_world_ = parent_->local_to_world_ * local;
        // Normalizing at each level stops rounding errors from building up along deep chains.
        world_rotation_ = (parent_->world_rotation_ * local_rotation_).normalized();
    } else {
        local_to_world_ = local;
        world_rotation_ = local_rotation_;
    }
    dirty_ = false;
}

void Transform::set_local_position(Vector3 p) {
    local_position_ = p;
    mark_dirty();
    on_local_changed();
}

void Transform::set_local_rotation(Quaternion q) {
    local_rotation_ = q.normalized();
    mark_dirty();
    on_local_changed();
}

void Transform::set_local_scale(Vector3 s) {
    local_scale_ = s;
    mark_dirty();
    on_local_changed();
}

void Transform::set_local_position_and_rotation(Vector3 p, Quaternion q) {
    local_position_ = p;
    local_rotation_ = q.normalized();
    mark_dirty();
    on_local_changed();
}

// A root's world values are its local ones: reading them builds no matrix.
Vector3 Transform::position() const {
    if (!parent_) return local_position_;
    ensure_world();
    return local_to_world_.get_translation();
}

void Transform::set_position(Vector3 p) { set_local_position(parent_ ? parent_->inverse_transform_point(p) : p); }

Quaternion Transform::rotation() const {
    if (!parent_) return local_rotation_;
    ensure_world();
    return world_rotation_;
}

// The parent's inverse goes on the left, so that parent rotation times local rotation gives q
// again.
void Transform::set_rotation(Quaternion q) { set_local_rotation(parent_ ? parent_->rotation().inverse() * q : q); }

void Transform::set_position_and_rotation(Vector3 p, Quaternion q) {
    if (parent_)
        set_local_position_and_rotation(parent_->inverse_transform_point(p), parent_->rotation().inverse() * q);
    else set_local_position_and_rotation(p, q);
}

Vector3 Transform::lossy_scale() const { return parent_ ? scale(parent_->lossy_scale(), local_scale_) : local_scale_; }

void Transform::set_forward(Vector3 direction) {
    if (direction.squared_length() < kZeroLengthSquared) return;
    set_rotation(Quaternion::look_rotation(direction));
}

const Matrix4x4& Transform::local_to_world_matrix() const {
    ensure_world();
    return local_to_world_;
}

void Transform::translate(Vector3 offset, Space space) {
    // transform_direction() rotates without scaling, so a Self offset keeps its length even on a
    // scaled object.
    set_position(position() + (space == Space::Self ? transform_direction(offset) : offset));
}

void Transform::rotate(Vector3 euler_degrees, Space space) {
    const Quaternion q = Quaternion::euler(euler_degrees);
    // Multiplying on the right turns about the object's own axes; on the left, about the world's.
    if (space == Space::Self) set_local_rotation(local_rotation_ * q);
    else set_rotation(q * rotation());
}

void Transform::rotate(Vector3 axis, float degrees, Space space) {
    const Quaternion q = Quaternion::angle_axis(degrees, axis);
    if (space == Space::Self) set_local_rotation(local_rotation_ * q);
    else set_rotation(q * rotation());
}

void Transform::rotate_around(Vector3 point, Vector3 axis, float degrees) {
    const Quaternion q = Quaternion::angle_axis(degrees, axis);
    // Rotates the arm from the point to the object: at (3,0,0), turning 180 degrees about the y
    // axis through (1,0,0) ends at (-1,0,0).
    set_position_and_rotation(point + q * (position() - point), q * rotation());
}

void Transform::look_at(Vector3 target, Vector3 world_up) {
    const Vector3 d = target - position();
    if (d.squared_length() < kZeroLengthSquared) return;
    set_rotation(Quaternion::look_rotation(d, world_up));
}

void Transform::attach(Transform* parent, std::size_t index) {
    parent_ = parent;
    index = std::min(index, parent->children_.size());
    parent->children_.insert(parent->children_.begin() + static_cast<std::ptrdiff_t>(index), this);
    dirty_ = false;  // force the flag through the subtree
    mark_dirty();
}

void Transform::detach() {
    if (!parent_) return;
    auto& siblings = parent_->children_;
    siblings.erase(std::find(siblings.begin(), siblings.end(), this));
    parent_ = nullptr;
    dirty_ = false;
    mark_dirty();
}

// Both refusals come before any change, so a failed call leaves the hierarchy as it was. A null
// parent is never refused.
bool Transform::set_parent(Transform* parent, bool keep_world) {
    if (parent == parent_) return true;
    if (parent && parent->is_child_of(*this)) {
        log::error("[Engine] cannot parent '" + name() + "' under its own descendant '" + parent->name() + "'");
        return false;
    }
    if (parent && &parent->world() != &world()) {
        log::error("[Engine] cannot parent '" + name() + "' under an object of another world");
        return false;
    }
    // World values must be read before detach(), since they depend on the old parent.
    const Vector3 wp = position();
    const Quaternion wr = rotation();
    const Vector3 ws = lossy_scale();
    Transform* old_parent = parent_;
    detach();
    if (parent) attach(parent, parent->children_.size());
    if (keep_world) {
        if (parent) {
            local_position_ = parent->inverse_transform_point(wp);
            local_rotation_ = (parent->rotation().inverse() * wr).normalized();
            const Vector3 ps = parent->lossy_scale();
            // Divides out the new parent's scale per axis: world 6 under a parent of 2 becomes
            // local 3. On an axis where the parent is 0, no local value could restore the world
            // scale, so the world value is stored undivided.
            local_scale_ = {ps.x != 0 ? ws.x / ps.x : ws.x, ps.y != 0 ? ws.y / ps.y : ws.y,
                            ps.z != 0 ? ws.z / ps.z : ws.z};
        } else {
            local_position_ = wp;
            local_rotation_ = wr;
            local_scale_ = ws;
        }
        dirty_ = false;
        mark_dirty();
    }
    // The fields above are written directly, not through the setters, so this hook runs once,
    // after parent and values are both final.
    on_local_changed();
    Object& self = object();
    // Moving to the root leaves the scene unchanged; a new parent passes its own scene to the
    // whole subtree.
    if (parent) self.set_scene_recursive(&parent->object().scene());
    world().refresh_activation(self);
    if (old_parent) world().tree_changed(old_parent->object());
    world().tree_changed(self);
    return true;
}

Transform& Transform::root() {
    Transform* t = this;
    while (t->parent_) t = t->parent_;
    return *t;
}

int Transform::sibling_index() const {
    if (!parent_) return 0;
    const auto& s = parent_->children_;
    return static_cast<int>(std::find(s.begin(), s.end(), this) - s.begin());
}

// The index counts positions after this transform is taken out: moving A to 2 in A, B, C gives B,
// C, A. Larger values clamp to the end, which set_as_last_sibling() relies on when it passes the
// full count.
void Transform::set_sibling_index(int index) {
    if (!parent_) return;
    auto& s = parent_->children_;
    s.erase(std::find(s.begin(), s.end(), this));
    const auto at = static_cast<std::size_t>(std::clamp(index, 0, static_cast<int>(s.size())));
    s.insert(s.begin() + static_cast<std::ptrdiff_t>(at), this);
    world().tree_changed(object());
}

// Each set_parent() call removes the child from children_, which ends the loop; the children keep
// their world placement.
void Transform::detach_children() {
    while (!children_.empty()) children_.back()->set_parent(nullptr, true);
}

// Never backtracks: if two children are named "Body" and only the second has a "Gun", "Body/Gun"
// yields null. An empty path returns this transform, a leading or doubled slash yields null, and a
// single trailing slash is ignored.
Transform* Transform::find(std::string_view path) const {
    const Transform* t = this;
    while (!path.empty()) {
        const std::size_t slash = path.find('/');
        const std::string_view part = path.substr(0, slash);
        if (part.empty()) return nullptr;
        const Transform* next = nullptr;
        for (const Transform* c : t->children_)
            if (c->object().name() == part) {
                next = c;
                break;
            }
        if (!next) return nullptr;
        t = next;
        if (slash == std::string_view::npos) break;
        path.remove_prefix(slash + 1);
    }
    return const_cast<Transform*>(t);
}

// Starts at this transform itself, so set_parent() also refuses to make an object its own parent.
bool Transform::is_child_of(const Transform& ancestor) const {
    for (const Transform* t = this; t; t = t->parent_)
        if (t == &ancestor) return true;
    return false;
}

// Takes the local values but not the parent or children; the cached world values are rebuilt when
// next needed.
void Transform::copy_from(const Transform& other) {
    local_position_ = other.local_position_;
    local_rotation_ = other.local_rotation_;
    local_scale_ = other.local_scale_;
    dirty_ = true;
}

}  // namespace engine
