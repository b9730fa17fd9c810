/*
 * Checks the camera's conversions between world, screen, viewport and clip space against values
 * worked out by hand. Most tests start from view_800x600, change the pose or lens, and compare
 * results within a tolerance. Screen points are in pixels from the bottom-left corner, and their z
 * is the depth along the view direction.
 */
#include "engine/render/camera_view.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using engine::Vector3;

engine::CameraView view_800x600() {
    engine::CameraView v;
    v.target_width = 800;
    v.target_height = 600;
    // Half of 90 degrees has a tangent of 1, so half the view's height equals the depth, which
    // keeps the expected numbers simple.
    v.lens.field_of_view = 90.0f;
    return v;
}

// Compares each component separately, so a failure names the axis that is off.
void expect_near(Vector3 got, Vector3 want, float tol = 1e-3f) {
    EXPECT_NEAR(got.x, want.x, tol);
    EXPECT_NEAR(got.y, want.y, tol);
    EXPECT_NEAR(got.z, want.z, tol);
}

// Camera at the origin looking along +Z, 90 degree vertical field of view: at
// depth d the view is 2d high and 2d * 4/3 wide.
TEST(CameraView, WorldToScreenTable) {
    struct Row {
        const char* what;
        Vector3 world;
        Vector3 screen;
    };
    // For "half way up", 2.5 at depth 5 is half of the upper half: 300 + 0.5 * 300 = 450. A point
    // behind the camera keeps its negative depth in z, so callers can tell it apart.
    const Row rows[] = {
        {"centre", {0, 0, 10}, {400, 300, 10}},
        {"top edge", {0, 10, 10}, {400, 600, 10}},
        {"right edge", {10 * 4.0f / 3.0f, 0, 10}, {800, 300, 10}},
        {"bottom-left corner", {-5 * 4.0f / 3.0f, -5, 5}, {0, 0, 5}},
        {"half way up", {0, 2.5f, 5}, {400, 450, 5}},
        {"behind the camera", {0, 0, -4}, {400, 300, -4}},
    };
    const engine::CameraView v = view_800x600();
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        expect_near(v.world_to_screen(r.world), r.screen, 0.05f);
        // The way back is checked only for points in front of the camera.
        if (r.screen.z > 0) expect_near(v.screen_to_world(r.screen), r.world, 0.01f);
    }
}

TEST(CameraView, PoseAndViewportRectMoveTheScreenPoint) {
    engine::CameraView v = view_800x600();
    v.position = {0, 10, 0};
    v.rotation = engine::Quaternion::euler(90, 0, 0);  // looking straight down
    // The rect is a fraction of the target, so this view covers x from 400 to 800 and its centre
    // is at 600.
    v.lens.viewport = engine::Rect(0.5f, 0, 0.5f, 1);  // right half: 400 x 600
    // Straight below: the centre of the right half.
    expect_near(v.world_to_screen({0, 0, 0}), {600, 300, 10}, 0.05f);
    // +Z on the ground is "up" on screen when looking down with pitch +90.
    EXPECT_GT(v.world_to_screen({0, 0, 1}).y, 300.0f);
    // The aspect ratio comes from the viewport's own pixels, not from the whole target's 800 x
    // 600.
    EXPECT_NEAR(v.aspect(), 400.0f / 600.0f, 1e-5f);
    // Viewport coordinates run from 0 to 1 within the camera's own rect, so its centre is 0.5
    // wherever the rect lies on the target.
    expect_near(v.world_to_viewport({0, 0, 0}), {0.5f, 0.5f, 10});
}

TEST(CameraView, OrthographicIgnoresDepth) {
    engine::CameraView v = view_800x600();
    v.lens.orthographic = true;
    // Half the visible height: the view is 6 high and, at 4:3, 8 wide, so (4, 3) is the top-right
    // corner at every depth.
    v.lens.orthographic_size = 3;
    expect_near(v.world_to_screen({4, 3, 1}), {800, 600, 1});
    expect_near(v.world_to_screen({4, 3, 50}), {800, 600, 50});
    const engine::Ray ray = v.screen_point_to_ray({800, 600});
    expect_near(ray.direction, {0, 0, 1});
    // Orthographic rays are parallel, so the screen point shifts the origin, which lies on the
    // near plane, and leaves the direction alone.
    expect_near(ray.origin, {4, 3, v.lens.near_clip});
}

TEST(CameraView, ScreenRayPassesThroughThePoint) {
    engine::CameraView v = view_800x600();
    v.position = {1, 2, 3};
    v.rotation = engine::Quaternion::euler(20, 30, 0);
    const Vector3 target{4, 1, 12};
    const Vector3 s = v.world_to_screen(target);
    const engine::Ray ray = v.screen_point_to_ray(s.xy());
    // The distance is measured from the ray's own origin, so the check holds wherever along the
    // ray that origin lies.
    const Vector3 p = ray.point_at((target - ray.origin).length());
    expect_near(p, target, 0.01f);
}

TEST(CameraView, ProjectionMapsNearAndFarToClipRange) {
    engine::CameraView v = view_800x600();
    v.lens.near_clip = 1;
    v.lens.far_clip = 100;
    const engine::Matrix4x4 p = v.projection_matrix();
    // Depth is positive in front of the camera here. After the divide by w, the near plane lands
    // on -1 and the far plane on 1, the default OpenGL clip range.
    for (auto [z, ndc] : {std::pair{1.0f, -1.0f}, std::pair{100.0f, 1.0f}}) {
        const engine::Vector4 c = p * engine::Vector4(0, 0, z, 1);
        EXPECT_NEAR(c.z / c.w, ndc, 1e-4f);
    }
}

// The span agrees with projecting the sphere's top and bottom points.
TEST(CameraView, ScreenSpanOfASphere) {
    struct Row {
        const char* what;
        bool orthographic;
        Vector3 centre;
        float radius;
        float pixels;  // < 0: infinite
    };
    const Row rows[] = {
        {"at depth 10, radius 1: 2/20 of 600", false, {0, 0, 10}, 1, 60},
        {"twice as far, half as high", false, {0, 0, 20}, 1, 30},
        {"off to the side, the same depth", false, {6, -4, 10}, 1, 60},
        {"behind the camera", false, {0, 0, -5}, 1, -1},
        {"inside the near plane", false, {0, 0, 0.1f}, 1, -1},
        {"orthographic: 2 of a 6 high view", true, {0, 0, 10}, 1, 200},
        {"orthographic ignores depth", true, {0, 0, 90}, 1, 200},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        engine::CameraView v = view_800x600();
        v.lens.orthographic = r.orthographic;
        v.lens.orthographic_size = 3;
        // The span depends on depth, not on distance. The sphere at (6, -4, 10) is about 12.3
        // away, which would give some 49 pixels, but its depth of 10 gives 60 as for the centred
        // one.
        const float span = v.screen_span(r.centre, r.radius);
        if (r.pixels < 0) {
            EXPECT_TRUE(std::isinf(span)) << span;
            // An infinite span has no finite points to compare with, so the projection check is
            // skipped.
            continue;
        }
        EXPECT_NEAR(span, r.pixels, 0.01f);
        if (r.centre.x == 0) {
            // Top and bottom share the centre's depth, so at depth 10 they project to 330 and 270,
            // 60 pixels apart.
            const float top = v.world_to_screen(r.centre + Vector3(0, r.radius, 0)).y;
            const float bottom = v.world_to_screen(r.centre - Vector3(0, r.radius, 0)).y;
            EXPECT_NEAR(span, top - bottom, 0.01f);
        }
    }
}

}  // namespace
