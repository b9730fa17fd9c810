/*
 * Widens the orthographic size once at start when the view would be narrower than devWidth, and
 * registers the camera component for Instance().
 */
#include "ui/toolkit/ui_camera.h"

namespace UI {

float UICamera::FitSize(float size, float aspect, float width) {
    if (aspect <= 0) return size;
    return width > 2 * size * aspect ? width / (2 * aspect) : size;
}

void UICamera::on_create() {
    instance_ = this;
    camera_ = get_component<engine::Camera>();
}

void UICamera::on_start() {
    engine::Camera* camera = camera_.get();
    if (!camera) return;
    const int w = camera->pixel_width(), h = camera->pixel_height();
    if (w <= 0 || h <= 0) return;
    camera->set_orthographic_size(FitSize(camera->orthographic_size(), float(w) / float(h), devWidth));
}

void UICamera::on_destroy() {
    // A newer instance that has already registered itself stays in place.
    if (instance_.get() == this) instance_ = nullptr;
}

}  // namespace UI
