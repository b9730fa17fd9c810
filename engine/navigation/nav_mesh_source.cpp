/*
 * Turns a scene object's box, triangles or area volume into input for the mesh build, reading the
 * object's transform at the moment append_to runs.
 */
#include "engine/navigation/nav_mesh_source.h"

#include "engine/scene/transform.h"

namespace engine {

void NavMeshSource::set_box(Vector3 size, Vector3 center) {
    box_ = true;
    box_size_ = size;
    box_center_ = center;
    vertices_.clear();
    indices_.clear();
}

void NavMeshSource::set_mesh(std::vector<Vector3> vertices, std::vector<std::uint32_t> indices) {
    box_ = false;
    vertices_ = std::move(vertices);
    indices_ = std::move(indices);
}

void NavMeshSource::append_to(NavGeometry& geometry) const {
    const Transform& t = transform();
    const Vector3 scale_ = t.lossy_scale();
    if (box_) {
        // Only the centre goes through the full transform; the size takes the scale alone, because
        // the rotation is handed over beside it.
        geometry.add_box(t.transform_point(box_center_), scale(box_size_, scale_), t.rotation());
    } else {
        geometry.add_mesh(vertices_, indices_, t.position(), t.rotation(), scale_);
    }
}

void NavMeshVolume::append_to(NavGeometry& geometry) const {
    const Transform& t = transform();
    geometry.volumes.push_back({t.transform_point(center_), scale(size_, t.lossy_scale()), t.rotation(), area_});
}

}  // namespace engine
