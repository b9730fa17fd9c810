#pragma once
// Camera maths without the scene: a pose, a lens and the pixel size of the
// target. Screen points are pixels from the bottom-left of the target;
// viewport points are fractions 0..1 of the camera's viewport rectangle; the z
// of both is the distance in world units in front of the camera (negative
// behind it).
#include "engine/math/math.h"

namespace engine {

struct CameraLens {
    bool orthographic = false;
    float field_of_view = 60.0f;     // vertical, degrees (perspective)
    float orthographic_size = 5.0f;  // half the view height in world units (orthographic)
    float near_clip = 0.3f;
    float far_clip = 1000.0f;
    Rect viewport{0, 0, 1, 1};  // fractions of the target
};

struct CameraView {
    Vector3 position;
    Quaternion rotation;
    CameraLens lens;
    int target_width = 1;
    int target_height = 1;

    // The viewport in target pixels.
    Rect pixel_rect() const;
    float aspect() const;
    Matrix4x4 view_matrix() const;
    Matrix4x4 projection_matrix() const;

    // About how many pixels high a sphere at `centre` (world) appears on screen;
    // infinite when the centre is not beyond the near plane.
    float screen_span(Vector3 centre, float radius) const;

    Vector3 world_to_viewport(Vector3 world) const;
    Vector3 world_to_screen(Vector3 world) const;
    Vector3 viewport_to_world(Vector3 viewport) const;
    Vector3 screen_to_world(Vector3 screen) const;
    Vector3 screen_to_viewport(Vector3 screen) const;
    Vector3 viewport_to_screen(Vector3 viewport) const;
    // From the near plane through the point (perspective: from the camera's eye direction).
    Ray viewport_point_to_ray(Vector2 viewport) const;
    Ray screen_point_to_ray(Vector2 screen) const;
};

}  // namespace engine
