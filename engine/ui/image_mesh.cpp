/*
 * Appends the triangles of one image to a MeshBuilder, choosing the layout from the shape's type.
 * A simple image is one quad, a sliced one up to nine quads around its borders, and a filled one
 * either a cropped quad or a fan of triangles around a centre. The helpers hold no state:
 * positions and texture coordinates are worked out together from the rectangle and the sprite's
 * frame, so a cut in one is matched in the other. Aspect correction happens before the fill is
 * computed and is not applied to sliced images.
 */
#include "engine/ui/image_mesh.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine::ui {
namespace {

// Texture coordinate of a point of `rect` when the whole rect shows `uv`.
Vector2 map_uv(const Rect& rect, const Rect& uv, Vector2 p) {
    // A rectangle with no width or height would divide by zero, so that axis maps to the start of
    // `uv`.
    const float fx = rect.width != 0 ? (p.x - rect.x) / rect.width : 0;
    const float fy = rect.height != 0 ? (p.y - rect.y) / rect.height : 0;
    return {uv.x + uv.width * fx, uv.y + uv.height * fy};
}

void quad(MeshBuilder& out, const Rect& r, const Rect& uv, Color32 color) { out.add_rect(r, uv, color); }

// Largest rectangle with the sprite's aspect that fits inside `rect`, centred on the axis that has
// room left. A 50x50 sprite in a 200x100 rect gives 2 > 1, so the width becomes 100 and x moves
// right by 50.
Rect preserve(const Rect& rect, Vector2 sprite_size) {
    if (sprite_size.x <= 0 || sprite_size.y <= 0 || rect.width <= 0 || rect.height <= 0) return rect;
    const float aspect = sprite_size.x / sprite_size.y;
    Rect r = rect;
    if (rect.width / rect.height > aspect) {
        r.width = rect.height * aspect;
        r.x += (rect.width - r.width) * 0.5f;
    } else {
        r.height = rect.width / aspect;
        r.y += (rect.height - r.height) * 0.5f;
    }
    return r;
}

// Cuts the rectangle and the texture at four x and four y positions each, then emits the cells
// between neighbouring cuts. Corners keep their border size while the edges and the middle
// stretch.
void sliced(MeshBuilder& out, const Rect& rect, const SpriteFrame& s, const ImageShape& shape, Color32 color) {
    const float ppu = shape.pixels_per_unit > 0 ? shape.pixels_per_unit : 1.0f;
    // Borders in canvas units, shrunk together when the rect is smaller than both borders.
    float l = s.border.x / ppu, b = s.border.y / ppu, r = s.border.z / ppu, t = s.border.w / ppu;
    // With borders of 30 and 30 in a width of 40, k is 40/60 and both become 20. The middle column
    // is then empty, and the borders meet instead of overlapping.
    if (l + r > rect.width && l + r > 0) {
        const float k = rect.width / (l + r);
        l *= k;
        r *= k;
    }
    if (b + t > rect.height && b + t > 0) {
        const float k = rect.height / (b + t);
        b *= k;
        t *= k;
    }
    const float xs[4] = {rect.x, rect.x + l, rect.x + rect.width - r, rect.x + rect.width};
    const float ys[4] = {rect.y, rect.y + b, rect.y + rect.height - t, rect.y + rect.height};
    // Texture coordinates per sprite pixel. The texture cuts use the unshrunk borders, so a shrunk
    // border still shows its whole strip of the sprite, only squeezed.
    const float su = s.size.x > 0 ? s.uv.width / s.size.x : 0, sv = s.size.y > 0 ? s.uv.height / s.size.y : 0;
    const float us[4] = {s.uv.x, s.uv.x + s.border.x * su, s.uv.x + s.uv.width - s.border.z * su, s.uv.x + s.uv.width};
    const float vs[4] = {s.uv.y, s.uv.y + s.border.y * sv, s.uv.y + s.uv.height - s.border.w * sv,
                         s.uv.y + s.uv.height};
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 3; ++x) {
            if (x == 1 && y == 1 && !shape.fill_center) continue;
            const Rect part{xs[x], ys[y], xs[x + 1] - xs[x], ys[y + 1] - ys[y]};
            // Missing borders and fully shrunk middles give cells without area, which add no
            // vertices.
            if (part.width <= 0 || part.height <= 0) continue;
            quad(out, part, {us[x], vs[y], us[x + 1] - us[x], vs[y + 1] - vs[y]}, color);
        }
}

// Where the ray from `c` at `angle` (radians) leaves the rectangle.
Vector2 ray_exit(const Rect& r, Vector2 c, float angle) {
    // Computes the distance to the side the ray faces on each axis and keeps the nearest. The 1e-6
    // threshold matters for centres lying on an edge: at 180 degrees the rounded sine is a tiny
    // negative number, which would otherwise hit the bottom edge at distance 0 and end the ray at
    // once.
    const Vector2 d{std::cos(angle), std::sin(angle)};
    float t = 1e30f;
    if (d.x > 1e-6f) t = std::min(t, (r.x + r.width - c.x) / d.x);
    if (d.x < -1e-6f) t = std::min(t, (r.x - c.x) / d.x);
    if (d.y > 1e-6f) t = std::min(t, (r.y + r.height - c.y) / d.y);
    if (d.y < -1e-6f) t = std::min(t, (r.y - c.y) / d.y);
    return c + d * std::max(t, 0.0f);
}

// Draws the part of the rectangle swept by a ray turning around `c`, as a triangle fan. For
// Radial90 at origin 0, clockwise with amount 0.5, start is 45 + 45 = 90 degrees and sweep is -45,
// so the fan runs from straight up to the diagonal direction.
void radial(MeshBuilder& out, const Rect& rect, const Rect& uv, const ImageShape& shape, float amount, Color32 color) {
    constexpr float deg = std::numbers::pi_v<float> / 180.0f;
    const Vector2 lo = rect.min(), hi = rect.max(), mid = rect.center();
    Vector2 c = mid;
    float start = 0, sweep = 0;  // degrees; counter-clockwise positive
    // Masking keeps the origin within 0..3, so the four-entry tables below are never read out of
    // bounds.
    const int o = shape.fill_origin & 3;
    if (shape.fill_method == FillMethod::Radial360) {
        static constexpr float starts[4] = {270, 0, 90, 180};  // bottom, right, top, left
        start = starts[o];
        sweep = 360;
    } else if (shape.fill_method == FillMethod::Radial180) {
        const Vector2 centres[4] = {{mid.x, lo.y}, {lo.x, mid.y}, {mid.x, hi.y}, {hi.x, mid.y}};
        static constexpr float inward[4] = {90, 0, 270, 180};
        c = centres[o];
        start = inward[o] + (shape.fill_clockwise ? 90.0f : -90.0f);
        sweep = 180;
    } else {
        const Vector2 corners[4] = {{lo.x, lo.y}, {lo.x, hi.y}, {hi.x, hi.y}, {hi.x, lo.y}};
        static constexpr float inward[4] = {45, 315, 225, 135};
        c = corners[o];
        start = inward[o] + (shape.fill_clockwise ? 45.0f : -45.0f);
        sweep = 90;
    }
    sweep *= amount * (shape.fill_clockwise ? -1.0f : 1.0f);

    // Boundary points from the start ray to the end ray, with the corners between them.
    std::vector<Vector2> edge{ray_exit(rect, c, start * deg)};
    const Vector2 corners[4] = {{hi.x, hi.y}, {lo.x, hi.y}, {lo.x, lo.y}, {hi.x, lo.y}};
    struct Hit {
        float along;
        Vector2 p;
    };
    std::vector<Hit> between;
    for (const Vector2& k : corners) {
        const Vector2 d = k - c;
        // For Radial90 the centre is itself a corner; it has no direction from itself and is
        // already the fan's first vertex.
        if (d.x * d.x + d.y * d.y < 1e-8f) continue;
        float a = std::atan2(d.y, d.x) / deg - start;  // angle from the start, in the sweep's sense
        if (sweep < 0) a = -a;
        // The double fmod brings negative angles into 0..360 as well: -90 becomes 270.
        a = std::fmod(std::fmod(a, 360.0f) + 360.0f, 360.0f);
        // Corners on the start or end ray are left out, since ray_exit already supplies those
        // points and a duplicate would add an empty triangle.
        if (a > 1e-4f && a < std::abs(sweep) - 1e-4f) between.push_back({a, k});
    }
    // The corner table has a fixed order, but the fan needs its boundary in sweep order or its
    // triangles would overlap.
    std::sort(between.begin(), between.end(), [](const Hit& x, const Hit& y) { return x.along < y.along; });
    for (const Hit& h : between) edge.push_back(h.p);
    edge.push_back(ray_exit(rect, c, (start + sweep) * deg));

    // The builder may already hold vertices, so indices count from its size before the centre is
    // added. With n edge points the fan has n - 1 triangles.
    const auto base = std::uint32_t(out.vertex_count());
    out.add_vertex(Vector3(c, 0.0f), color, map_uv(rect, uv, c));
    for (const Vector2& p : edge) out.add_vertex(Vector3(p, 0.0f), color, map_uv(rect, uv, p));
    for (std::uint32_t i = 1; i < edge.size(); ++i) out.add_triangle(base, base + i, base + i + 1);
}

void filled(MeshBuilder& out, const Rect& rect, const SpriteFrame& s, const ImageShape& shape, Color32 color) {
    const float amount = std::clamp(shape.fill_amount, 0.0f, 1.0f);
    if (amount <= 0) return;
    if (shape.fill_method == FillMethod::Horizontal || shape.fill_method == FillMethod::Vertical) {
        const int axis = shape.fill_method == FillMethod::Horizontal ? 0 : 1;
        Rect r = rect, uv = s.uv;
        // Only the lowest bit counts here: odd origins fill from the right or top.
        const bool from_max = (shape.fill_origin & 1) == 1;
        if (axis == 0) {
            // Position and texture shrink by the same factor, so the sprite is revealed rather
            // than squashed. At amount 0.25 a 200 wide rect draws 50 units, starting at x + 150
            // when filled from the right.
            r.width *= amount;
            uv.width *= amount;
            if (from_max) {
                r.x = rect.x + rect.width - r.width;
                uv.x = s.uv.x + s.uv.width - uv.width;
            }
        } else {
            r.height *= amount;
            uv.height *= amount;
            if (from_max) {
                r.y = rect.y + rect.height - r.height;
                uv.y = s.uv.y + s.uv.height - uv.height;
            }
        }
        quad(out, r, uv, color);
        return;
    }
    // A complete radial fill covers the whole rectangle, so one quad replaces the fan.
    if (amount >= 1) {
        quad(out, rect, s.uv, color);
        return;
    }
    radial(out, rect, s.uv, shape, amount, color);
}

}  // namespace

void build_image_mesh(MeshBuilder& out, const Rect& rect, const SpriteFrame& sprite, const ImageShape& shape,
                      Color32 color) {
    switch (shape.type) {
        case ImageType::Simple:
            quad(out, shape.preserve_aspect ? preserve(rect, sprite.size) : rect, sprite.uv, color);
            break;
        case ImageType::Sliced:
            // Without borders there is nothing to keep unscaled, and the result is a single
            // stretched quad.
            if (sprite.border == Vector4::zero()) quad(out, rect, sprite.uv, color);
            else sliced(out, rect, sprite, shape, color);
            break;
        case ImageType::Filled:
            filled(out, shape.preserve_aspect ? preserve(rect, sprite.size) : rect, sprite, shape, color);
            break;
    }
}

}  // namespace engine::ui
