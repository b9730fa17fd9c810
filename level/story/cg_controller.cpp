/*
 * Plays a list of cameras one after another. All of them go dark at creation, the start switches
 * on entry 0, and each update adds to a timer that moves to the next entry when the current one's
 * time has passed.
 */
#include "level/story/cg_controller.h"

#include "engine/render/camera.h"
#include "engine/scene/object.h"
#include "engine/scene/type_registry.h"
#include "engine/scene/world.h"

namespace Games {
namespace {

void SetCameraActive(const CameraPos& entry, bool active) {
    if (engine::Camera* camera = entry.Camera.get()) camera->object().set_active(active);
}

}  // namespace

void CGController::describe(engine::TypeBuilder<CGController>& t) { t.field("Cameras", &CGController::Cameras); }

void CGController::on_create() {
    for (const CameraPos& entry : Cameras) SetCameraActive(entry, false);
}

void CGController::on_start() {
    currentCameraIndex = 0;
    SetCurrnetCameraPos(0);
}

void CGController::SetCurrnetCameraPos(std::int32_t i) {
    if (i < 0 || static_cast<std::size_t>(i) >= Cameras.size()) return;
    currentCameraPos = Cameras[static_cast<std::size_t>(i)];
    SetCameraActive(currentCameraPos, true);
    // Compares the entry's own Index with the position i, so each Index must equal the entry's
    // place in Cameras.
    for (const CameraPos& entry : Cameras)
        if (entry.Index != i) SetCameraActive(entry, false);
}

void CGController::on_update() {
    if (static_cast<std::size_t>(currentCameraIndex) >= Cameras.size()) return;
    timer += time().delta_time();
    if (timer <= currentCameraPos.time) return;
    // The excess is dropped: with a time of 2, reaching 2.01 restarts at 0, not 0.01.
    timer = 0;
    ++currentCameraIndex;
    if (static_cast<std::size_t>(currentCameraIndex) < Cameras.size()) SetCurrnetCameraPos(currentCameraIndex);
}

}  // namespace Games
