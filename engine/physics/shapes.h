#pragma once
// Collider shapes as authored: sizes in object space before the object's scale.
#include <cstdint>
#include <memory>
#include <span>
#include <variant>
#include <vector>

#include "engine/math/quaternion.h"
#include "engine/math/vector.h"

class btBvhTriangleMeshShape;
class btTriangleIndexVertexArray;

namespace engine {

// Triangles of a scene mesh, shared by every collider made from it. The bounding volume
// tree is built once. A triangle (a, b, c) faces where (b - a) x (c - a) points (clockwise
// seen from that side in the engine's left-handed frame); rays hit front faces only.
class TriangleMesh {
public:
    // `indices` holds three vertex indices per triangle; triangles with an index out of range
    // are dropped with a warning.
    TriangleMesh(std::span<const Vector3> vertices, std::span<const std::uint32_t> indices);
    ~TriangleMesh();
    TriangleMesh(const TriangleMesh&) = delete;
    TriangleMesh& operator=(const TriangleMesh&) = delete;

    std::size_t triangle_count() const { return indices_.size() / 3; }
    // Null when the mesh has no triangles.
    btBvhTriangleMeshShape* bullet_shape() const { return shape_.get(); }

private:
    std::vector<float> vertices_;
    std::vector<int> indices_;
    std::unique_ptr<btTriangleIndexVertexArray> arrays_;
    std::unique_ptr<btBvhTriangleMeshShape> shape_;
};

struct BoxShape {
    Vector3 size{1, 1, 1};  // full edge lengths
};
struct SphereShape {
    float radius = 0.5f;
};
// Upright along the local Y axis; `height` includes both caps (at least 2 * radius).
struct CapsuleShape {
    float radius = 0.5f;
    float height = 2.0f;
};
struct MeshShape {
    std::shared_ptr<const TriangleMesh> mesh;
};

struct Shape {
    std::variant<BoxShape, SphereShape, CapsuleShape, MeshShape> geometry;
    Vector3 center{};  // offset in object space (ignored by meshes, whose vertices are placed already)
};

}  // namespace engine
