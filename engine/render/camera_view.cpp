/*
 * Does the camera mathematics on a plain snapshot of pose, lens and target size. Points pass from
 * world to viewport (fractions of the camera's rectangle) to screen pixels and back, with z
 * carrying the distance along the view direction throughout. Everything that depends on shape goes
 * through pixel_rect(), so projection and conversions agree on the clamped rectangle.
 */
#include "engine/render/camera_view.h"

#include <cmath>
#include <limits>

namespace engine {

Rect CameraView::pixel_rect() const {
    const Rect& v = lens.viewport;
    const float w = static_cast<float>(target_width), h = static_cast<float>(target_height);
    // Clamped to the target, like a viewport that hangs over an edge.
    const float x0 = clamp01(v.x_min()) * w, x1 = clamp01(v.x_max()) * w;
    // Both edges are clamped before subtracting, so the size shrinks with them: a viewport from
    // 0.5 to 1.5 on 800 pixels covers 400 to 800.
    const float y0 = clamp01(v.y_min()) * h, y1 = clamp01(v.y_max()) * h;
    return {x0, y0, x1 - x0, y1 - y0};
}

float CameraView::aspect() const {
    const Rect r = pixel_rect();
    // An empty rectangle counts as square, which avoids a division by zero.
    return r.height > 0.0f ? r.width / r.height : 1.0f;
}

Matrix4x4 CameraView::view_matrix() const {
    // The inverse of the camera's placement in the world. Scale is left out, so view distances
    // stay in world units.
    return (Matrix4x4::translation(position) * Matrix4x4::rotation(rotation)).inverse();
}

Matrix4x4 CameraView::projection_matrix() const {
    if (lens.orthographic) {
        // orthographic_size is half the visible height; the width follows from the aspect.
        const float h = lens.orthographic_size, w = h * aspect();
        return Matrix4x4::orthographic(-w, w, -h, h, lens.near_clip, lens.far_clip);
    }
    return Matrix4x4::perspective(lens.field_of_view, aspect(), lens.near_clip, lens.far_clip);
}

// Approximate height in pixels of a sphere. Radius over half the visible height equals diameter
// over the full height, so radius 1 with orthographic size 5 on 1000 pixels gives 200.
float CameraView::screen_span(Vector3 centre, float radius) const {
    const float pixels_high = pixel_rect().height;
    if (lens.orthographic)
        return lens.orthographic_size > 0.0f ? radius / lens.orthographic_size * pixels_high
                                             : std::numeric_limits<float>::infinity();
    const float depth = dot(centre - position, rotation * Vector3::forward());
    // A centre at or before the near plane has no useful projection, so it counts as infinitely
    // large.
    if (depth <= lens.near_clip) return std::numeric_limits<float>::infinity();
    const float half_height = depth * std::tan(lens.field_of_view * kDegToRad * 0.5f);
    return radius / half_height * pixels_high;
}

Vector3 CameraView::world_to_viewport(Vector3 world) const {
    const Vector3 local = rotation.inverse() * (world - position);
    const Vector4 clip = projection_matrix() * Vector4(local, 1.0f);
    const float w = clip.w != 0.0f ? clip.w : 1e-6f;
    // x and y map from -1..1 to 0..1, while z is the view-space depth rather than clip depth,
    // which viewport_to_world needs to reverse the step. Points behind the camera have a negative
    // z.
    return {(clip.x / w + 1.0f) * 0.5f, (clip.y / w + 1.0f) * 0.5f, local.z};
}

Vector3 CameraView::viewport_to_screen(Vector3 v) const {
    const Rect r = pixel_rect();
    return {r.x + v.x * r.width, r.y + v.y * r.height, v.z};
}

Vector3 CameraView::screen_to_viewport(Vector3 s) const {
    const Rect r = pixel_rect();
    return {r.width != 0.0f ? (s.x - r.x) / r.width : 0.0f, r.height != 0.0f ? (s.y - r.y) / r.height : 0.0f, s.z};
}

Vector3 CameraView::world_to_screen(Vector3 world) const { return viewport_to_screen(world_to_viewport(world)); }

// The inverse of world_to_viewport, with v.z as depth. In perspective, x and y grow with depth:
// for a 90 degree field of view, aspect 1 and v = (1, 0.5, 10), the local point is (10, 0, 10).
Vector3 CameraView::viewport_to_world(Vector3 v) const {
    const float nx = v.x * 2.0f - 1.0f, ny = v.y * 2.0f - 1.0f;
    Vector3 local;
    if (lens.orthographic) {
        local = {nx * lens.orthographic_size * aspect(), ny * lens.orthographic_size, v.z};
    } else {
        const float t = std::tan(lens.field_of_view * kDegToRad * 0.5f);
        local = {nx * t * aspect() * v.z, ny * t * v.z, v.z};
    }
    return position + rotation * local;
}

Vector3 CameraView::screen_to_world(Vector3 s) const { return viewport_to_world(screen_to_viewport(s)); }

Ray CameraView::viewport_point_to_ray(Vector2 v) const {
    const Vector3 near_point = viewport_to_world({v.x, v.y, lens.near_clip});
    if (lens.orthographic) return Ray(near_point, rotation * Vector3::forward());
    // Perspective rays fan out from the camera position but start on the near plane, so near_clip
    // must not be zero here, or the direction vanishes.
    return Ray(near_point, near_point - position);
}

Ray CameraView::screen_point_to_ray(Vector2 s) const {
    // The zero depth is a filler; only x and y are used, and the ray sets its own depth.
    const Vector3 v = screen_to_viewport({s.x, s.y, 0.0f});
    return viewport_point_to_ray({v.x, v.y});
}

}  // namespace engine
