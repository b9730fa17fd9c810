#pragma once
// Interface elements over world positions, and the corners of a camera view.
#include <array>

#include "engine/math/vector.h"
#include "engine/render/camera.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/scene/transform.h"
#include "engine/scene/type_registry.h"

namespace UI {

// Every frame after the updates, moves its element over Target as the main
// camera sees it, on whole pixels of its parent's space (z 0).
class UIFollowTarget : public engine::Component {
public:
    engine::Handle<engine::Transform> Target;

    // Places `ui` over `world` once; nothing without a main camera.
    static void SetToUIPos(engine::Transform& world, engine::Transform& ui);
    // Inside the view: 0 < x < 1, 0 < y < 1 and in front (z > 0).
    static bool isTargetVisible(engine::Vector3 viewport) {
        return viewport.x > 0 && viewport.x < 1 && viewport.y > 0 && viewport.y < 1 && viewport.z > 0;
    }
    // A local position on whole units: (floor x, floor y, 0).
    static engine::Vector3 Floored(engine::Vector3 local);

    static void describe(engine::TypeBuilder<UIFollowTarget>& t) { t.field("Target", &UIFollowTarget::Target); }

protected:
    void on_late_update() override;
};

class UGUITools {
public:
    // The four corners (bottom left, top left, top right, bottom right) of the
    // camera's view at `depth`, in world space or in `space`'s local space.
    // The result is one shared array, overwritten by the next call.
    static const std::array<engine::Vector3, 4>& GetWorldCorners(const engine::Camera& camera, float depth,
                                                                 const engine::Transform* space = nullptr);
    static engine::Vector2 screenSize();

private:
    static inline std::array<engine::Vector3, 4> mSides;
};

}  // namespace UI
