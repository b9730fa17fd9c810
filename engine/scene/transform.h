#pragma once
// Position, rotation and scale of an object, and the object hierarchy.
// Every object has exactly one Transform, always its first component. A
// derived transform (the UI's rectangle transform) can replace it.
// World values are computed on demand and cached until something above changes.
#include "engine/math/matrix4x4.h"
#include "engine/math/quaternion.h"
#include "engine/math/vector.h"
#include "engine/scene/component.h"

#include <string_view>
#include <vector>

namespace engine {

enum class Space { Self, World };

class Transform : public Component {
public:
    Transform();

    // --- local (relative to the parent) ---
    Vector3 local_position() const { return local_position_; }
    void set_local_position(Vector3 p);
    Quaternion local_rotation() const { return local_rotation_; }
    void set_local_rotation(Quaternion q);
    Vector3 local_scale() const { return local_scale_; }
    void set_local_scale(Vector3 s);
    Vector3 local_euler_angles() const { return local_rotation_.euler_angles(); }
    void set_local_euler_angles(Vector3 degrees) { set_local_rotation(Quaternion::euler(degrees)); }
    void set_local_position_and_rotation(Vector3 p, Quaternion q);

    // --- world ---
    Vector3 position() const;
    void set_position(Vector3 p);
    Quaternion rotation() const;
    void set_rotation(Quaternion q);
    Vector3 euler_angles() const { return rotation().euler_angles(); }
    void set_euler_angles(Vector3 degrees) { set_rotation(Quaternion::euler(degrees)); }
    void set_position_and_rotation(Vector3 p, Quaternion q);
    // World scale, ignoring skew from rotated non-uniform parents.
    Vector3 lossy_scale() const;

    Vector3 forward() const { return rotation() * Vector3::forward(); }
    Vector3 right() const { return rotation() * Vector3::right(); }
    Vector3 up() const { return rotation() * Vector3::up(); }
    // Turns the object so that its +Z points along `direction` (zero leaves it unchanged).
    void set_forward(Vector3 direction);

    const Matrix4x4& local_to_world_matrix() const;
    Matrix4x4 world_to_local_matrix() const { return local_to_world_matrix().inverse(); }

    // Moves by `offset`, in the object's own axes (Self) or world axes.
    void translate(Vector3 offset, Space space = Space::Self);
    // Rotates by Euler angles in degrees about the object's own axes (Self) or world axes.
    void rotate(Vector3 euler_degrees, Space space = Space::Self);
    void rotate(Vector3 axis, float degrees, Space space = Space::Self);
    // Orbits `point` about the world `axis` by `degrees`, turning the object along.
    void rotate_around(Vector3 point, Vector3 axis, float degrees);
    // Turns +Z toward the target point; +Y toward `world_up`. Looking at its
    // own position leaves the rotation unchanged.
    void look_at(Vector3 target, Vector3 world_up = Vector3::up());
    void look_at(const Transform& target, Vector3 world_up = Vector3::up()) { look_at(target.position(), world_up); }

    // Local to world and back: points (with translation and scale), directions
    // (rotation only) and vectors (rotation and scale).
    Vector3 transform_point(Vector3 p) const { return local_to_world_matrix().multiply_point3x4(p); }
    Vector3 transform_direction(Vector3 d) const { return rotation() * d; }
    Vector3 transform_vector(Vector3 v) const { return local_to_world_matrix().multiply_vector(v); }
    Vector3 inverse_transform_point(Vector3 p) const { return world_to_local_matrix().multiply_point3x4(p); }
    Vector3 inverse_transform_direction(Vector3 d) const { return rotation().inverse() * d; }
    Vector3 inverse_transform_vector(Vector3 v) const { return world_to_local_matrix().multiply_vector(v); }

    // --- hierarchy ---
    Transform* parent() const { return parent_; }
    // Reparents under `parent` (null: the scene root), last among its children.
    // keep_world keeps the world position, rotation and scale; otherwise the
    // local values are kept. Refused (logged) for a parent inside this subtree
    // or in another World.
    bool set_parent(Transform* parent, bool keep_world = true);
    Transform& root();
    std::size_t child_count() const { return children_.size(); }
    Transform& child(std::size_t index) const { return *children_[index]; }
    const std::vector<Transform*>& children() const { return children_; }
    // Index among the parent's children (0 for a root).
    int sibling_index() const;
    void set_sibling_index(int index);
    void set_as_first_sibling() { set_sibling_index(0); }
    void set_as_last_sibling() { set_sibling_index(static_cast<int>(parent_ ? parent_->children_.size() : 0)); }
    void detach_children();
    // Descendant by slash path of names ("Body/Gun"), inactive ones included;
    // each step takes the first child of that name. Null when not found.
    Transform* find(std::string_view path) const;
    // True when `ancestor` is this transform or above it.
    bool is_child_of(const Transform& ancestor) const;

protected:
    // Derived transforms take over the values of the one they replace.
    virtual void copy_from(const Transform& other);
    // Called after local values changed (derived transforms re-layout here).
    virtual void on_local_changed() {}

private:
    friend class Object;
    friend class World;
    friend class Builder;

    void mark_dirty();
    void ensure_world() const;
    void attach(Transform* parent, std::size_t index);
    void detach();

    Vector3 local_position_;
    Quaternion local_rotation_;
    Vector3 local_scale_ = Vector3::one();
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
    mutable Matrix4x4 local_to_world_;
    mutable Quaternion world_rotation_;
    mutable bool dirty_ = true;
};

}  // namespace engine
