/*
 * Stores a mesh as vertices plus three indices per triangle and converts it to and from a flat
 * stream of triangle corners. Rectangles become quads and quads become two triangles through
 * add_triangle(), which takes its indices as given, without a range check.
 */
#include "engine/ui/mesh_builder.h"

namespace engine::ui {

void MeshBuilder::clear() {
    vertices_.clear();
    indices_.clear();
}

void MeshBuilder::add_vertex(Vector3 position, Color32 color, Vector2 uv0) {
    UIVertex v;
    v.position = position;
    v.color = color;
    v.uv0 = uv0;
    vertices_.push_back(v);
}

void MeshBuilder::add_triangle(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
    indices_.insert(indices_.end(), {a, b, c});
}

void MeshBuilder::add_quad(const UIVertex (&corners)[4]) {
    // The count before the push is the first corner's index, so a quad can follow other geometry:
    // with 8 vertices present its triangles are 8-9-10 and 10-11-8.
    const auto base = std::uint32_t(vertices_.size());
    for (const UIVertex& v : corners) vertices_.push_back(v);
    add_triangle(base, base + 1, base + 2);
    add_triangle(base + 2, base + 3, base);
}

void MeshBuilder::add_rect(const Rect& r, const Rect& uv, Color32 color) {
    UIVertex v[4];
    const Vector2 pos[4] = {{r.x, r.y}, {r.x, r.y + r.height}, {r.x + r.width, r.y + r.height}, {r.x + r.width, r.y}};
    const Vector2 tex[4] = {
        {uv.x, uv.y}, {uv.x, uv.y + uv.height}, {uv.x + uv.width, uv.y + uv.height}, {uv.x + uv.width, uv.y}};
    for (int i = 0; i < 4; ++i) {
        v[i].position = Vector3(pos[i], 0.0f);
        v[i].color = color;
        v[i].uv0 = tex[i];
    }
    add_quad(v);
}

std::vector<UIVertex> MeshBuilder::triangle_stream() const {
    std::vector<UIVertex> out;
    triangle_stream(out);
    return out;
}

void MeshBuilder::triangle_stream(std::vector<UIVertex>& out) const {
    out.clear();
    out.reserve(indices_.size());
    // A vertex shared by triangles is written once per use, so a quad's 4 vertices become 6
    // entries.
    for (std::uint32_t i : indices_) out.push_back(vertices_[i]);
}

void MeshBuilder::set_triangle_stream(const std::vector<UIVertex>& stream) {
    clear();
    vertices_ = stream;
    indices_.reserve(stream.size());
    // Comparing i + 2 avoids unsigned underflow on an empty stream. Of 7 entries the last stays a
    // vertex that no triangle uses.
    for (std::uint32_t i = 0; i + 2 < stream.size(); i += 3) add_triangle(i, i + 1, i + 2);
}

}  // namespace engine::ui
