/*
 * Holds a 2-D rectangle whose width and height may be negative. The edge accessors sort that out,
 * and contains and overlaps build on them, while position, size and the normalized conversions use
 * the raw fields and so keep the direction.
 */
#pragma once
// Axis-aligned 2-D rectangle given by its minimum corner and size.
#include "engine/math/vector.h"

namespace engine {

struct Rect {
    float x = 0.0f, y = 0.0f, width = 0.0f, height = 0.0f;

    constexpr Rect() = default;
    constexpr Rect(float x_, float y_, float w, float h) : x(x_), y(y_), width(w), height(h) {}
    static constexpr Rect from_min_max(Vector2 lo, Vector2 hi) { return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y}; }

    // With x = 10 and width = -4 the edges are 6 and 10.
    constexpr float x_min() const { return width < 0 ? x + width : x; }
    constexpr float x_max() const { return width < 0 ? x : x + width; }
    constexpr float y_min() const { return height < 0 ? y + height : y; }
    constexpr float y_max() const { return height < 0 ? y : y + height; }
    constexpr Vector2 min() const { return {x_min(), y_min()}; }
    constexpr Vector2 max() const { return {x_max(), y_max()}; }
    constexpr Vector2 position() const { return {x, y}; }
    constexpr Vector2 size() const { return {width, height}; }
    constexpr Vector2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }

    // Inclusive of the minimum edges, exclusive of the maximum edges.
    constexpr bool contains(Vector2 p) const {
        // Rectangles sharing an edge therefore never both claim a point on it, and one with zero
        // width or height contains nothing.
        return p.x >= x_min() && p.x < x_max() && p.y >= y_min() && p.y < y_max();
    }
    // Strict comparisons mean that rectangles which merely touch do not overlap.
    constexpr bool overlaps(const Rect& o) const {
        return o.x_max() > x_min() && o.x_min() < x_max() && o.y_max() > y_min() && o.y_min() < y_max();
    }
    // Point in [0,1]^2 of this rectangle to absolute, and back.
    constexpr Vector2 normalized_to_point(Vector2 n) const { return {x + width * n.x, y + height * n.y}; }
    // Zero-size axes give 0 instead of dividing by zero. Points outside are clamped, so they do
    // not survive a round trip.
    constexpr Vector2 point_to_normalized(Vector2 p) const {
        return {width == 0 ? 0 : clamp01((p.x - x) / width), height == 0 ? 0 : clamp01((p.y - y) / height)};
    }

    // Compares raw fields, so the same area stored with opposite signs is unequal.
    friend constexpr bool operator==(const Rect& a, const Rect& b) {
        return a.x == b.x && a.y == b.y && a.width == b.width && a.height == b.height;
    }
};

}  // namespace engine
