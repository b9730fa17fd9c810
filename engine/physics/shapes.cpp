/*
 * Turns plain vertex and index lists into a Bullet triangle mesh with its bounding volume tree.
 * The constructor copies the input into flat arrays, filtering bad triangles, and then hands
 * Bullet pointers into those arrays.
 */
#include "engine/physics/shapes.h"

#include <btBulletCollisionCommon.h>

#include <string>

#include "engine/base/log.h"

namespace engine {

TriangleMesh::TriangleMesh(std::span<const Vector3> vertices, std::span<const std::uint32_t> indices) {
    vertices_.reserve(vertices.size() * 3);
    for (const Vector3& v : vertices) vertices_.insert(vertices_.end(), {v.x, v.y, v.z});
    std::size_t dropped = 0;
    indices_.reserve(indices.size() - indices.size() % 3);
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
        // With 4 vertices the valid indices are 0 to 3, so a triangle (0, 1, 4) is dropped whole.
        if (indices[i] >= vertices.size() || indices[i + 1] >= vertices.size() || indices[i + 2] >= vertices.size()) {
            ++dropped;
            continue;
        }
        for (std::size_t k = 0; k < 3; ++k) indices_.push_back(static_cast<int>(indices[i + k]));
    }
    if (dropped > 0 || indices.size() % 3 != 0)
        log::warning("[Physics] Mesh collider: dropped " + std::to_string(dropped) +
                     " triangles with vertex indices out of range and " + std::to_string(indices.size() % 3) +
                     " trailing indices");
    // Leaves shape_ null, which bullet_shape() passes on to its callers.
    if (indices_.empty()) return;
    btIndexedMesh part;
    part.m_numTriangles = static_cast<int>(indices_.size() / 3);
    // Bullet keeps these pointers and does not copy the data, so vertices_ and indices_ must not
    // be resized once the shape exists.
    part.m_triangleIndexBase = reinterpret_cast<const unsigned char*>(indices_.data());
    part.m_triangleIndexStride = 3 * sizeof(int);
    part.m_numVertices = static_cast<int>(vertices.size());
    part.m_vertexBase = reinterpret_cast<const unsigned char*>(vertices_.data());
    part.m_vertexStride = 3 * sizeof(float);
    part.m_indexType = PHY_INTEGER;
    part.m_vertexType = PHY_FLOAT;
    arrays_ = std::make_unique<btTriangleIndexVertexArray>();
    arrays_->addIndexedMesh(part, PHY_INTEGER);
    shape_ = std::make_unique<btBvhTriangleMeshShape>(arrays_.get(), true);
}

// Defined here because the unique_ptr members need the complete Bullet types, which the header
// only declares. Members are destroyed in reverse order: the shape, then the array wrapper, then
// the data they point to.
TriangleMesh::~TriangleMesh() = default;

}  // namespace engine
