#pragma once
// Camera-facing ribbons through a polyline: the mesh of line and trail
// renderers. Two vertices per point, u running 0..1 along the line (by
// length) and v 0..1 across it.
#include <span>

#include "engine/render/mesh.h"

namespace engine {

struct RibbonPoint {
    Vector3 position;  // world space
    float width = 1;
    Color color = Color::white();
};

// Rebuilds `mesh` as the ribbon seen from `eye`; fewer than two points leave it empty.
void build_ribbon(Mesh& mesh, std::span<const RibbonPoint> points, Vector3 eye);

// Billboard quads, one per particle, facing a camera with the given rotation.
struct BillboardPoint {
    Vector3 position;  // world space
    float size = 1;
    Color color = Color::white();
};
void build_billboards(Mesh& mesh, std::span<const BillboardPoint> points, Quaternion camera_rotation);

}  // namespace engine
