#pragma once
// Collider components: a shape on an object's transform, on the object's layer. A collider
// takes part in queries and trigger pairs while it is enabled and its object active; it
// follows its transform at every fixed step and whenever it is enabled again (so a teleport
// by deactivate, move, activate takes effect at once).
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/physics/collision_world.h"
#include "engine/scene/component.h"

namespace engine {

class Physics;
template <class T>
class TypeBuilder;

class Collider : public Component {
public:
    bool is_trigger() const { return trigger_; }
    void set_trigger(bool trigger);
    // Offset of the shape in the object's space (meshes ignore it).
    Vector3 center() const { return center_; }
    void set_center(Vector3 center);

    // The body in the physics world (invalid before creation and after destruction).
    BodyId body() const { return body_; }

    // Template fields: "trigger", "center".
    static void describe(TypeBuilder<Collider>& t);

protected:
    virtual Shape make_shape() const = 0;
    // The shape's parameters changed.
    void shape_changed();

    void on_create() override;
    void on_enable() override;
    void on_disable() override;
    void on_destroy() override;

    // Brings the body in line with the transform, the object's layer and the life of the
    // component; a collider being destroyed leaves its pairs at once, without events.
    void sync();
    Physics* physics() const { return physics_; }

private:
    friend class Physics;
    Pose current_pose() const;

    Physics* physics_ = nullptr;
    BodyId body_;
    bool trigger_ = false;
    Vector3 center_{};
};

class BoxCollider : public Collider {
public:
    Vector3 size() const { return size_; }
    void set_size(Vector3 size);
    // Template fields: those of Collider and "size".
    static void describe(TypeBuilder<BoxCollider>& t);

protected:
    Shape make_shape() const override;

private:
    Vector3 size_{1, 1, 1};
};

class SphereCollider : public Collider {
public:
    float radius() const { return radius_; }
    void set_radius(float radius);
    // Template fields: those of Collider and "radius".
    static void describe(TypeBuilder<SphereCollider>& t);

protected:
    Shape make_shape() const override;

private:
    float radius_ = 0.5f;
};

// Upright along the object's Y axis; the height includes both caps.
class CapsuleCollider : public Collider {
public:
    float radius() const { return radius_; }
    void set_radius(float radius);
    float height() const { return height_; }
    void set_height(float height);
    // Template fields: those of Collider, "radius" and "height".
    static void describe(TypeBuilder<CapsuleCollider>& t);

protected:
    Shape make_shape() const override;

private:
    float radius_ = 0.5f;
    float height_ = 2.0f;
};

// Triangles of a scene mesh in the object's space.
class MeshCollider : public Collider {
public:
    const std::shared_ptr<const TriangleMesh>& mesh() const { return mesh_; }
    void set_mesh(std::shared_ptr<const TriangleMesh> mesh);
    // Template fields: those of Collider, "vertices" ([x, y, z] each) and "triangles" (three
    // vertex indices each), made into the mesh when the collider is created.
    static void describe(TypeBuilder<MeshCollider>& t);

protected:
    Shape make_shape() const override;
    void on_create() override;

private:
    std::shared_ptr<const TriangleMesh> mesh_;
    std::vector<Vector3> vertices_;
    std::vector<std::uint32_t> triangles_;
};

}  // namespace engine
