#pragma once
// Scene parts the navigation mesh is built from: walkable (and blocking) geometry, and
// volumes that mark areas. Read when the mesh of the active scene is built.
#include <cstdint>
#include <vector>

#include "engine/navigation/nav_mesh.h"
#include "engine/scene/component.h"

namespace engine {

template <class T>
class TypeBuilder;

// Geometry in the object's space: a box, or triangles of a scene mesh.
class NavMeshSource : public Component {
public:
    void set_box(Vector3 size, Vector3 center = {});
    void set_mesh(std::vector<Vector3> vertices, std::vector<std::uint32_t> indices);
    // Adds the geometry where the object's transform puts it.
    void append_to(NavGeometry& geometry) const;
    // Template fields: "box_size" and "box_center" for a box, or "vertices" and "triangles".
    static void describe(TypeBuilder<NavMeshSource>& t);

private:
    void set_box_size(Vector3 size) { set_box(size, box_center_); }
    void set_box_center(Vector3 center) { box_center_ = center; }

    std::vector<Vector3> vertices_;
    std::vector<std::uint32_t> indices_;
    bool box_ = false;
    Vector3 box_size_{1, 1, 1};
    Vector3 box_center_{};
};

// A box in the object's space whose walkable surface gets `area` (0..5).
class NavMeshVolume : public Component {
public:
    Vector3 size() const { return size_; }
    void set_size(Vector3 size) { size_ = size; }
    Vector3 center() const { return center_; }
    void set_center(Vector3 center) { center_ = center; }
    int area() const { return area_; }
    void set_area(int area) { area_ = area; }
    void append_to(NavGeometry& geometry) const;
    // Template fields: "size", "center", "area".
    static void describe(TypeBuilder<NavMeshVolume>& t);

private:
    Vector3 size_{1, 1, 1};
    Vector3 center_{};
    int area_ = 0;
};

}  // namespace engine
