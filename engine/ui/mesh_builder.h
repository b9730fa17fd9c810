#pragma once
// The mesh of a UI graphic while it is being rebuilt. Graphics fill it, mesh
// modifiers (components of the same object) then rewrite it, and the canvas
// turns the result into 2-D triangles.
#include <cstdint>
#include <vector>

#include "engine/math/math.h"
#include "engine/ui/ui_math.h"

namespace engine::ui {

struct Color32 {
    std::uint8_t r = 255, g = 255, b = 255, a = 255;
    friend bool operator==(const Color32&, const Color32&) = default;
};

struct UIVertex {
    Vector3 position;  // the graphic's local space (canvas units)
    Vector3 normal{0.0f, 0.0f, -1.0f};
    Vector4 tangent{1.0f, 0.0f, 0.0f, -1.0f};
    Color32 color;
    Vector2 uv0, uv1, uv2, uv3;
    friend bool operator==(const UIVertex&, const UIVertex&) = default;
};

class MeshBuilder {
public:
    void clear();
    int vertex_count() const { return int(vertices_.size()); }
    int index_count() const { return int(indices_.size()); }
    const std::vector<UIVertex>& vertices() const { return vertices_; }
    const std::vector<std::uint32_t>& indices() const { return indices_; }

    void add_vertex(const UIVertex& v) { vertices_.push_back(v); }
    void add_vertex(Vector3 position, Color32 color, Vector2 uv0);
    void add_triangle(std::uint32_t a, std::uint32_t b, std::uint32_t c);
    // Four corners (bottom-left, top-left, top-right, bottom-right) as triangles 0-1-2, 2-3-0.
    void add_quad(const UIVertex (&corners)[4]);
    // A rectangle showing the texture rectangle `uv`, in one colour, corners as above.
    void add_rect(const Rect& rect, const Rect& uv, Color32 color);
    // One entry per triangle corner, three per triangle.
    std::vector<UIVertex> triangle_stream() const;
    void triangle_stream(std::vector<UIVertex>& out) const;
    // Replaces the mesh with a stream of three vertices per triangle.
    void set_triangle_stream(const std::vector<UIVertex>& stream);

private:
    std::vector<UIVertex> vertices_;
    std::vector<std::uint32_t> indices_;
};

}  // namespace engine::ui
