/*
 * Reads and rewrites parts of a transform and projects its position to the screen. Each one-axis
 * setter takes the same path: the getter returns a whole vector, With swaps one component, and the
 * matching set call writes the whole vector back. The two unchanged components are therefore
 * written again too. The screen functions look up the main camera of the transform's own world on
 * each call and hold no state between calls.
 */
#include "client/util/transform_ext.h"

#include "engine/render/camera.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"

namespace {

// `v` with component `axis` (0 x, 1 y, 2 z) replaced.
engine::Vector3 With(engine::Vector3 v, int axis, float value) {
    (axis == 0 ? v.x : axis == 1 ? v.y : v.z) = value;
    // `v` was taken by value, so the caller's vector is untouched. With({10, 20, 30}, 1, 90)
    // returns {10, 90, 30}; an axis other than 0 or 1 falls through to z.
    return v;
}

void SetEuler(engine::Transform& t, int axis, float angle) { t.set_euler_angles(With(t.euler_angles(), axis, angle)); }
void SetPosition(engine::Transform& t, int axis, float value) { t.set_position(With(t.position(), axis, value)); }
void SetLocalPosition(engine::Transform& t, int axis, float value) {
    t.set_local_position(With(t.local_position(), axis, value));
}
void SetLocalEuler(engine::Transform& t, int axis, float angle) {
    t.set_local_euler_angles(With(t.local_euler_angles(), axis, angle));
}

}  // namespace

engine::Vector2 TransformExt::ScreenPos(const engine::Transform& t) {
    const engine::Camera* camera = engine::Camera::main(t.object().world());
    // The zero returned here looks the same as a point projected to pixel (0, 0), so callers
    // cannot tell a missing camera from the result.
    if (!camera) return {};
    const engine::Vector3 screen = camera->world_to_screen_point(t.position());
    return {screen.x, screen.y};
}

engine::Vector2 TransformExt::ScreenPosRate(const engine::Transform& t) {
    const engine::Camera* camera = engine::Camera::main(t.object().world());
    // The size test keeps the divisions below from dividing by zero. The result is not clamped: x
    // = 960 on a 1920-pixel-wide camera gives 0.5, and x = 2400 gives 1.25.
    if (!camera || camera->pixel_width() <= 0 || camera->pixel_height() <= 0) return {};
    const engine::Vector2 screen = ScreenPos(t);
    return {screen.x / static_cast<float>(camera->pixel_width()),
            screen.y / static_cast<float>(camera->pixel_height())};
}

engine::Vector3 TransformExt::HigherPosition(const engine::Transform& t, float h) {
    return t.position() + engine::Vector3::up() * h;
}

void TransformExt::SetEulerAngleX(engine::Transform& t, float angle) { SetEuler(t, 0, angle); }
void TransformExt::SetEulerAngleY(engine::Transform& t, float angle) { SetEuler(t, 1, angle); }
void TransformExt::SetEulerAngleZ(engine::Transform& t, float angle) { SetEuler(t, 2, angle); }

void TransformExtensionMethods::SetPositionX(engine::Transform& t, float x) { SetPosition(t, 0, x); }
void TransformExtensionMethods::SetPositionY(engine::Transform& t, float y) { SetPosition(t, 1, y); }
void TransformExtensionMethods::SetPositionZ(engine::Transform& t, float z) { SetPosition(t, 2, z); }
void TransformExtensionMethods::SetLocalPositionX(engine::Transform& t, float x) { SetLocalPosition(t, 0, x); }
void TransformExtensionMethods::SetLocalPositionY(engine::Transform& t, float y) { SetLocalPosition(t, 1, y); }
void TransformExtensionMethods::SetLocalPositionZ(engine::Transform& t, float z) { SetLocalPosition(t, 2, z); }
void TransformExtensionMethods::SetLocalEulerAngleX(engine::Transform& t, float angle) { SetLocalEuler(t, 0, angle); }
void TransformExtensionMethods::SetLocalEulerAngleY(engine::Transform& t, float angle) { SetLocalEuler(t, 1, angle); }
void TransformExtensionMethods::SetLocalEulerAngleZ(engine::Transform& t, float angle) { SetLocalEuler(t, 2, angle); }

void TransformExtensionMethods::SetUniformLocalScale(engine::Transform& t, float uniformScale) {
    t.set_local_scale({uniformScale, uniformScale, uniformScale});
}

engine::Transform* TransformExtensionMethods::FindInAllChild(engine::Transform& t, std::string_view name) {
    // When several descendants share the name, the order of this list decides which one is
    // returned.
    for (engine::Transform* found : t.object().get_components_in_children<engine::Transform>())
        if (found->object().name() == name) return found;
    return nullptr;
}
