/*
 * Moves UI elements to the screen point of a world position. Each frame on_late_update projects
 * the target through the main camera, places the element there and lets show() switch its
 * graphics.
 */
#include "engine/ui/world_follower.h"

#include "engine/render/camera.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "engine/ui/graphic.h"

namespace engine::ui {

Vector3 WorldFollower::place(RectTransform& item, Vector3 world, const Camera& camera) {
    const Vector3 screen = camera.world_to_screen_point(world);
    item.set_position({screen.x, screen.y, 0});
    // The parent may have a depth of its own, so the local z is zeroed too, which keeps the
    // element in its parent's plane.
    const Vector3 local = item.local_position();
    item.set_local_position({local.x, local.y, 0});
    return screen;
}

bool WorldFollower::place(RectTransform& item, Vector3 world) {
    const Camera* camera = Camera::main(item.world());
    if (!camera) return false;
    place(item, world, *camera);
    return true;
}

void WorldFollower::on_late_update() {
    const Transform* t = target.get();
    auto* item = rect_transform_of(object());
    const Camera* camera = Camera::main(world());
    if (!t || !item || !camera) return;
    const Vector3 screen = place(*item, t->position() + world_offset, *camera);
    show(!hide_behind_camera || screen.z > 0);
}

void WorldFollower::show(bool visible) {
    // Graphics are touched only when the state changes, not each frame.
    if (visible == shown_) return;
    shown_ = visible;
    for (Graphic* g : object().get_components_in_children<Graphic>(true)) g->set_enabled(visible);
}

}  // namespace engine::ui
