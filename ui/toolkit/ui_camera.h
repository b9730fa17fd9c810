#pragma once
// The interface camera's width fit: an orthographic size that keeps at least
// devWidth world units of width in view at any aspect ratio.
#include "engine/render/camera.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/scene/type_registry.h"

namespace UI {

class UICamera : public engine::Component {
public:
    static UICamera* Instance() { return instance_.get(); }

    // World units of width that stay visible.
    float devWidth = 6.4f;
    engine::Camera* Camera() const { return camera_.get(); }

    // The orthographic size for `size` at `aspect` (width / height).
    static float FitSize(float size, float aspect, float devWidth);

    static void describe(engine::TypeBuilder<UICamera>& t) { t.field("devWidth", &UICamera::devWidth); }

protected:
    void on_create() override;
    void on_start() override;
    void on_destroy() override;

private:
    engine::Handle<engine::Camera> camera_;
    static inline engine::Handle<UICamera> instance_;
};

}  // namespace UI
