#pragma once
// Rectangles and small helpers of the UI. Canvas units: reference pixels, y up,
// origin at the bottom-left.
#include <algorithm>
#include <glm/glm.hpp>

namespace engine {
using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Mat4 = glm::mat4;
}  // namespace engine

namespace engine::ui {

struct Rect {
    float x = 0, y = 0, width = 0, height = 0;  // bottom-left corner and size

    static Rect from_min_max(Vec2 min, Vec2 max) { return {min.x, min.y, max.x - min.x, max.y - min.y}; }
    Vec2 min() const { return {x, y}; }
    Vec2 max() const { return {x + width, y + height}; }
    Vec2 size() const { return {width, height}; }
    Vec2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }
    bool contains(Vec2 p) const { return p.x >= x && p.y >= y && p.x < x + width && p.y < y + height; }
    // The overlap of two rectangles (empty, with zero size, when they do not overlap).
    Rect intersect(const Rect& o) const {
        const Vec2 lo = glm::max(min(), o.min()), hi = glm::min(max(), o.max());
        return from_min_max(lo, glm::max(lo, hi));
    }
    bool empty() const { return width <= 0 || height <= 0; }
    friend bool operator==(const Rect&, const Rect&) = default;
};

}  // namespace engine::ui
