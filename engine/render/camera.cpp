/*
 * Gathers a camera's pose, lens and target size into a CameraView snapshot, on which the header's
 * conversions between world, viewport and screen work. It also picks a world's main camera and
 * stores the shader replacement.
 */
#include "engine/render/camera.h"

#include "engine/render/camera_shake.h"
#include "engine/render/render_system.h"
#include "engine/scene/object.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"

namespace engine {

int Camera::pixel_width() const {
    if (target_) return target_->width();
    // Without a render system the size falls back to 1 rather than 0.
    const RenderSystem* rs = world().find_service<RenderSystem>();
    return rs ? rs->screen_width() : 1;
}

int Camera::pixel_height() const {
    if (target_) return target_->height();
    const RenderSystem* rs = world().find_service<RenderSystem>();
    return rs ? rs->screen_height() : 1;
}

CameraView Camera::view() const {
    CameraView v;
    v.position = transform().position();
    v.rotation = transform().rotation();
    if (const CameraShaker* shaker = get_component<CameraShaker>(); shaker && shaker->shaking()) {
        // The offset is in camera axes, so it is turned by the unshaken rotation, before the next
        // line changes that rotation. Only the snapshot moves; the transform stays as it was.
        v.position += v.rotation * shaker->position_offset();
        v.rotation = v.rotation * shaker->rotation_offset();
    }
    v.lens = lens_;
    v.target_width = pixel_width();
    v.target_height = pixel_height();
    return v;
}

Camera* Camera::main(const World& world) {
    Camera* first = nullptr;
    for (Camera* c : world.live_components<Camera>()) {
        if (!c->is_active_and_enabled()) continue;
        if (c->object().compare_tag("MainCamera")) return c;
        if (!first) first = c;
    }
    return first;
}

void Camera::set_replacement_shader(ShaderPtr shader, std::string tag) {
    replacement_ = std::move(shader);
    // Tests the stored pointer because shader has been moved from. A null shader also clears the
    // tag, so no old tag outlives a reset.
    replacement_tag_ = replacement_ ? std::move(tag) : std::string();
}

}  // namespace engine
