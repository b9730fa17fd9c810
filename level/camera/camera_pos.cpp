/*
 * Registers the camera handle, sequence index and hold time of a cut-scene entry as named fields.
 */
#include "level/camera/camera_pos.h"

#include "engine/render/camera.h"
#include "engine/scene/type_registry.h"

namespace Games {

void CameraPos::describe(engine::TypeBuilder<CameraPos>& t) {
    t.field("Camera", &CameraPos::Camera).field("Index", &CameraPos::Index).field("time", &CameraPos::time);
}

}  // namespace Games
