/*
 * Places interface elements over world positions and computes the corners of a camera's view. The
 * follower repeats its placement in the late update, and the same static call serves one-off
 * placement. The corner code takes the screen size from the current world's interface system, or
 * 1920 x 1080 without a world.
 */
#include "ui/toolkit/ui_follow_target.h"

#include <cmath>

#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_system.h"
#include "engine/ui/world_follower.h"

namespace UI {

// Floor rounds downwards for negatives too: -3.2 becomes -4, so steps stay even across zero.
engine::Vector3 UIFollowTarget::Floored(engine::Vector3 local) { return {std::floor(local.x), std::floor(local.y), 0}; }

void UIFollowTarget::SetToUIPos(engine::Transform& world, engine::Transform& ui) {
    auto* rect = dynamic_cast<engine::ui::RectTransform*>(&ui);
    // place has to run first, since the flooring works on the local position it leaves. If it
    // fails, or ui is no RectTransform, the element keeps its position.
    if (!rect || !engine::ui::WorldFollower::place(*rect, world.position())) return;
    ui.set_local_position(Floored(ui.local_position()));
}

void UIFollowTarget::on_late_update() {
    if (engine::Transform* target = Target.get()) SetToUIPos(*target, transform());
}

const std::array<engine::Vector3, 4>& UGUITools::GetWorldCorners(const engine::Camera& camera, float depth,
                                                                 const engine::Transform* space) {
    const engine::Transform& t = camera.transform();
    if (camera.orthographic()) {
        const float s = camera.orthographic_size();
        const engine::Vector2 screen = screenSize();
        const engine::Rect& r = camera.viewport_rect();
        // The viewport's share scales the screen aspect: 1920 x 1080 with a rect 0.5 wide and 1
        // high gives 1.78 * 0.5 = 0.89.
        const float a = (screen.x / screen.y) * (r.height != 0 ? r.width / r.height : 1.0f);
        const engine::Vector3 local[4] = {
            {-s * a, -s, depth}, {-s * a, s, depth}, {s * a, s, depth}, {s * a, -s, depth}};
        // Only rotation and position are applied, so a scale on the camera's transform does not
        // change the corners.
        for (int i = 0; i < 4; ++i) mSides[i] = t.rotation() * local[i] + t.position();
    } else {
        const engine::Vector3 view[4] = {{0, 0, depth}, {0, 1, depth}, {1, 1, depth}, {1, 0, depth}};
        for (int i = 0; i < 4; ++i) mSides[i] = camera.viewport_to_world_point(view[i]);
    }
    if (space)
        for (auto& corner : mSides) corner = space->inverse_transform_point(corner);
    return mSides;
}

engine::Vector2 UGUITools::screenSize() {
    if (engine::World* world = engine::World::current()) return engine::ui::UISystem::of(*world).screen_size();
    return {1920, 1080};
}

}  // namespace UI
