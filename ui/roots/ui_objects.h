#pragma once
// How the UI roots come by the object of a template name: an active object of
// that name already in the scene, else a copy of the template (the preloader's
// cached one first) placed under a parent with unit scale, no offset, no
// rotation and, for rectangles, no size delta.
#include <string_view>

namespace engine {
class Object;
class Transform;
class World;
}  // namespace engine

namespace UI {

// The first active object named exactly `name`, or null.
engine::Object* FindActiveObject(engine::World& world, std::string_view name);
// A copy of the UI template `name` under `parent`, named like it; null (and a
// log line) when there is no such template.
engine::Object* CreateUIObject(engine::World& world, std::string_view name, engine::Transform& parent,
                               bool zeroSizeDelta = true);

}  // namespace UI
