#pragma once
// UI elements over points of the world (health bars, floating texts): each
// frame after the updates the element moves to where the main camera sees its
// target. UI world space is screen pixels, so the camera's screen point is the
// element's position.
#include "engine/scene/component.h"
#include "engine/ui/rect_transform.h"

namespace engine {
class Camera;
template <class T>
class TypeBuilder;
}  // namespace engine

namespace engine::ui {

class WorldFollower : public Component {
public:
    Handle<Transform> target;
    Vector3 world_offset;            // added to the target's position
    bool hide_behind_camera = true;  // turns its graphics off while the point is behind the camera

    // Places `item` over `world` as `camera` sees it; returns the screen point
    // (z: distance in front of the camera, negative behind it).
    static Vector3 place(RectTransform& item, Vector3 world, const Camera& camera);
    // The same with the World's main camera; nothing (and false) without one.
    static bool place(RectTransform& item, Vector3 world);
    static void describe(TypeBuilder<WorldFollower>& t);

protected:
    void on_late_update() override;

private:
    void show(bool visible);
    bool shown_ = true;
};

}  // namespace engine::ui
