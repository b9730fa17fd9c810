/*
 * Builds camera-facing geometry on the CPU and replaces the whole content of the given mesh with
 * it. Ribbons turn each point towards the eye position, while billboards share one orientation
 * taken from the camera's rotation. Both fill local arrays first and hand them to the mesh at the
 * end.
 */
#include "engine/render/ribbon.h"

namespace engine {

void build_ribbon(Mesh& mesh, std::span<const RibbonPoint> points, Vector3 eye) {
    std::vector<Vector3> positions;
    std::vector<Vector2> uvs;
    std::vector<Color> colors;
    std::vector<std::uint32_t> indices;
    if (points.size() >= 2) {
        float total = 0;
        std::vector<float> along(points.size(), 0.0f);
        for (std::size_t i = 1; i < points.size(); ++i) {
            total += distance(points[i].position, points[i - 1].position);
            along[i] = total;
        }
        Vector3 last_side = Vector3::up();
        for (std::size_t i = 0; i < points.size(); ++i) {
            // Uses the neighbours on both sides, or the point itself at an end: of four points,
            // point 1 spans 0 to 2 and point 3 spans 2 to 3.
            const std::size_t a = i == 0 ? 0 : i - 1, b = i + 1 < points.size() ? i + 1 : i;
            const Vector3 tangent = points[b].position - points[a].position;
            // Perpendicular to both the line and the view direction, which turns the flat side to
            // the eye. Points that coincide give zero too and reuse the last side.
            Vector3 side = cross(tangent, eye - points[i].position).normalized();
            if (side == Vector3::zero()) side = last_side;  // looking along the line
            last_side = side;
            const Vector3 half = side * (points[i].width * 0.5f);
            // When all points coincide the length is zero, and u stays 0 instead of dividing by
            // it.
            const float u = total > 0 ? along[i] / total : 0.0f;
            positions.push_back(points[i].position + half);
            positions.push_back(points[i].position - half);
            uvs.push_back({u, 1});
            uvs.push_back({u, 0});
            colors.push_back(points[i].color);
            colors.push_back(points[i].color);
            if (i > 0) {
                const auto k = static_cast<std::uint32_t>(2 * i);
                // Joins this pair of vertices to the previous one. For i = 1, k is 2 and the
                // triangles are 0, 1, 2 and 1, 3, 2.
                indices.insert(indices.end(), {k - 2, k - 1, k, k - 1, k + 1, k});
            }
        }
    }
    mesh.clear();
    mesh.set_positions(std::move(positions));
    mesh.set_uvs(std::move(uvs));
    mesh.set_colors(std::move(colors));
    mesh.set_indices(std::move(indices));
}

void build_billboards(Mesh& mesh, std::span<const BillboardPoint> points, Quaternion camera_rotation) {
    const Vector3 right = camera_rotation * Vector3::right(), up = camera_rotation * Vector3::up();
    const Vector3 normal = camera_rotation * Vector3::back();
    std::vector<Vector3> positions, normals;
    std::vector<Vector2> uvs;
    std::vector<Color> colors;
    std::vector<std::uint32_t> indices;
    positions.reserve(points.size() * 4);
    for (const BillboardPoint& p : points) {
        const Vector3 r = right * (p.size * 0.5f), u = up * (p.size * 0.5f);
        // Must be read before the corners are added; the second quad starts at 4.
        const auto k = static_cast<std::uint32_t>(positions.size());
        positions.insert(positions.end(),
                         {p.position - r - u, p.position + r - u, p.position + r + u, p.position - r + u});
        uvs.insert(uvs.end(), {{0, 0}, {1, 0}, {1, 1}, {0, 1}});
        for (int i = 0; i < 4; ++i) {
            colors.push_back(p.color);
            normals.push_back(normal);
        }
        // Clockwise as seen by the camera.
        indices.insert(indices.end(), {k, k + 3, k + 2, k, k + 2, k + 1});
    }
    mesh.clear();
    mesh.set_positions(std::move(positions));
    mesh.set_normals(std::move(normals));
    mesh.set_uvs(std::move(uvs));
    mesh.set_colors(std::move(colors));
    mesh.set_indices(std::move(indices));
}

}  // namespace engine
