#pragma once
// A UI raw image showing what a showcase camera sees: when enabled it makes a
// render texture of its own size (whole pixels, with a depth buffer), points
// the camera of its type at it and opens the camera; when disabled it closes
// the camera. A texture of the same size made at an earlier enabling is used
// again.
#include "engine/math/vector.h"
#include "engine/render/camera.h"
#include "engine/render/texture.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/scene/type_registry.h"
#include "engine/ui/image.h"
#include "menus/showcase/showcase_types.h"

namespace UI {

struct PreviewPixels {
    int width = 1;
    int height = 1;
    bool operator==(const PreviewPixels&) const = default;
};

class CharacterStateShow : public engine::Component {
public:
    engine::Handle<engine::ui::RawImage> showUITexture;
    CameraType type = CameraType::characterCamera;
    engine::TexturePtr Texture;
    bool isInited = false;
    engine::Handle<engine::Camera> camera;

    // The texture size for an image of `size` units: each side rounded to the
    // nearest whole pixel, at least 1.
    static PreviewPixels TextureSize(engine::Vector2 size);

    static void describe(engine::TypeBuilder<CharacterStateShow>& t) {
        // "type" names the component in a template: the field is read as "Type".
        t.field("showUITexture", &CharacterStateShow::showUITexture).field("Type", &CharacterStateShow::type);
    }

protected:
    void on_enable() override;
    void on_late_update() override;
    void on_disable() override;
};

}  // namespace UI
