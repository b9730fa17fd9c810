/*
 * Turns geometric shapes into signed distance functions and rasterises them, one layer at a time,
 * into an RGBA8 image. Each factory works out its geometry once and captures it in a closure;
 * stars and regular polygons are first reduced to vertex lists that share the general polygon
 * test. Painting calls that closure at every pixel centre, converts the distance to coverage,
 * mixes gradient and stroke, and blends the result into the pixels in place, so the order of paint
 * calls is the stacking order.
 */
#include "tools/atlasgen/shapes.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace atlasgen {
namespace {

float length(float x, float y) { return std::sqrt(x * x + y * y); }

// Projects p onto the line and clamps t to the segment's ends: for a=(0,0), b=(10,0), p=(13,4), t
// goes from 1.3 to 1 and the distance is 5. When a equals b, t stays 0 and the distance is to that
// point.
float segment_distance(Point p, Point a, Point b) {
    const float bx = b.x - a.x, by = b.y - a.y;
    const float len2 = bx * bx + by * by;
    const float t = len2 > 0 ? std::clamp(((p.x - a.x) * bx + (p.y - a.y) * by) / len2, 0.0f, 1.0f) : 0.0f;
    return length(p.x - a.x - bx * t, p.y - a.y - by * t);
}

// A positive inner doubles the vertex count and pulls odd vertices inwards: count 5 gives 10
// points, 36 degrees apart. A box that is not square stretches the ring.
std::vector<Point> ring_points(Point min, Point max, int count, float rotation_deg, float inner) {
    const float cx = (min.x + max.x) * 0.5f, cy = (min.y + max.y) * 0.5f;
    const float rx = (max.x - min.x) * 0.5f, ry = (max.y - min.y) * 0.5f;
    const int n = inner > 0 ? count * 2 : count;
    std::vector<Point> points;
    points.reserve(std::size_t(n));
    for (int i = 0; i < n; ++i) {
        // Tip 0 points up; angles grow clockwise on screen.
        const float angle = (rotation_deg - 90.0f) * std::numbers::pi_v<float> / 180.0f +
                            2.0f * std::numbers::pi_v<float> * float(i) / float(n);
        const float scale = (inner > 0 && i % 2 == 1) ? inner : 1.0f;
        points.push_back({cx + std::cos(angle) * rx * scale, cy + std::sin(angle) * ry * scale});
    }
    return points;
}

Rgba lerp(const Rgba& a, const Rgba& b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

}  // namespace

Distance rounded_rect(Point min, Point max, float radius) {
    const float cx = (min.x + max.x) * 0.5f, cy = (min.y + max.y) * 0.5f;
    const float hx = (max.x - min.x) * 0.5f, hy = (max.y - min.y) * 0.5f;
    const float r = std::clamp(radius, 0.0f, std::min(hx, hy));
    return [=](Point p) {
        const float qx = std::abs(p.x - cx) - hx + r, qy = std::abs(p.y - cy) - hy + r;
        // Outside the corner zone the second term measures depth: a 20x10 box with r = 2 has q =
        // (-8, -3) at its centre, giving 0 - 3 - 2 = -5.
        return length(std::max(qx, 0.0f), std::max(qy, 0.0f)) + std::min(std::max(qx, qy), 0.0f) - r;
    };
}

Distance ellipse(Point min, Point max) {
    const float cx = (min.x + max.x) * 0.5f, cy = (min.y + max.y) * 0.5f;
    const float rx = std::max((max.x - min.x) * 0.5f, 1e-3f), ry = std::max((max.y - min.y) * 0.5f, 1e-3f);
    return [=](Point p) {
        // First-order distance: the implicit value over its gradient length.
        const float x = p.x - cx, y = p.y - cy;
        const float k0 = length(x / rx, y / ry);
        const float k1 = length(x / (rx * rx), y / (ry * ry));
        // At the centre k0 and k1 are both zero, so the quotient below is undefined; the depth
        // there is the smaller radius.
        if (k1 < 1e-6f) return -std::min(rx, ry);
        return k0 * (k0 - 1.0f) / k1;
    };
}

Distance polygon(std::vector<Point> points) {
    return [points = std::move(points)](Point p) {
        float best = 1e30f;
        bool inside = false;
        // Starting j at the last vertex includes the closing edge. An empty list skips the loop
        // and reads as far outside.
        for (std::size_t i = 0, j = points.size() - 1; i < points.size(); j = i++) {
            const Point a = points[i], b = points[j];
            best = std::min(best, segment_distance(p, a, b));
            // Even-odd crossing test. The strict comparisons count a shared vertex once and skip
            // horizontal edges, which would divide by zero.
            if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x) inside = !inside;
        }
        return inside ? -best : best;
    };
}

Distance star(Point min, Point max, int points, float inner, float rotation_deg) {
    // The lower bound on inner keeps it positive, which ring_points needs to produce alternating
    // vertices.
    return polygon(ring_points(min, max, std::max(points, 2), rotation_deg, std::clamp(inner, 0.05f, 1.0f)));
}

Distance regular_polygon(Point min, Point max, int sides, float rotation_deg) {
    return polygon(ring_points(min, max, std::max(sides, 3), rotation_deg, 0.0f));
}

Distance capsule(Point a, Point b, float width) {
    return [=](Point p) { return segment_distance(p, a, b) - width * 0.5f; };
}

void paint(Image& image, const Layer& layer) {
    const float soft = std::max(layer.softness, 1e-3f);
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            const Point p{float(x) + 0.5f - layer.offset.x, float(y) + 0.5f - layer.offset.y};
            const float d = layer.shape(p);
            // With soft = 1, d = -0.5 gives full cover, the edge itself 0.5, and d = 0.5 none.
            const float cover = std::clamp(0.5f - d / soft, 0.0f, 1.0f);
            if (cover <= 0) continue;
            Rgba c = layer.fill;
            // A default fill_bottom has alpha 0 and counts as a gradient end; a flat fill needs a
            // negative alpha.
            if (layer.fill_bottom.a >= 0 && layer.bottom > layer.top)
                c = lerp(layer.fill, layer.fill_bottom,
                         std::clamp((p.y - layer.top) / (layer.bottom - layer.top), 0.0f, 1.0f));
            if (layer.stroke_width > 0) {
                // Inner stroke: the band between the edge and stroke_width inside it.
                const float w = layer.stroke_width;
                const float band = std::clamp(0.5f - (std::abs(d + w * 0.5f) - w * 0.5f) / soft, 0.0f, 1.0f);
                const float sa = layer.stroke.a * band;
                const float out_a = sa + c.a * (1 - sa);
                if (out_a > 0) {
                    // Colours are straight alpha, so the weighted sum is divided by the combined
                    // alpha.
                    c = {(layer.stroke.r * sa + c.r * c.a * (1 - sa)) / out_a,
                         (layer.stroke.g * sa + c.g * c.a * (1 - sa)) / out_a,
                         (layer.stroke.b * sa + c.b * c.a * (1 - sa)) / out_a, out_a};
                }
            }
            const float src_a = c.a * cover;
            std::uint8_t* px = &image.pixels[(std::size_t(y) * std::size_t(image.width) + std::size_t(x)) * 4];
            if (layer.erase) {
                // Erasing lowers alpha only and leaves the colour bytes; the fill's and stroke's
                // alpha set how much is cut.
                px[3] = std::uint8_t(std::lround(px[3] * (1 - src_a)));
                continue;
            }
            const float dst_a = px[3] / 255.0f;
            const float out_a = src_a + dst_a * (1 - src_a);
            if (out_a <= 0) continue;
            const float channels[3] = {c.r, c.g, c.b};
            for (int k = 0; k < 3; ++k) {
                const float dst = px[k] / 255.0f;
                const float v = (channels[k] * src_a + dst * dst_a * (1 - src_a)) / out_a;
                px[k] = std::uint8_t(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
            }
            px[3] = std::uint8_t(std::lround(std::clamp(out_a, 0.0f, 1.0f) * 255.0f));
        }
    }
}

}  // namespace atlasgen
