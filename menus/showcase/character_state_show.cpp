/*
 * Sizes a render texture to the raw image's rectangle, has the camera that ShowcaseRoot returns
 * for the type draw into it, and shows it in the image. on_enable makes that link, and
 * on_late_update makes a new texture when the rectangle's pixel size has changed. on_disable
 * switches off only the camera's object, so the texture and the handles stay for the next
 * enabling.
 */
#include "menus/showcase/character_state_show.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/object.h"
#include "engine/ui/rect_transform.h"
#include "menus/showcase/showcase_root.h"

namespace UI {

// A side of 255.6 gives 256; a side of 0.2 rounds to 0 and is raised to 1, so a rectangle without
// extent still gives a usable size.
PreviewPixels CharacterStateShow::TextureSize(engine::Vector2 size) {
    return {std::max(1, static_cast<int>(std::lround(size.x))), std::max(1, static_cast<int>(std::lround(size.y)))};
}

namespace {

engine::ui::RectTransform* RectOf(engine::ui::RawImage* image) {
    return image ? dynamic_cast<engine::ui::RectTransform*>(&image->transform()) : nullptr;
}

}  // namespace

void CharacterStateShow::on_enable() {
    engine::ui::RawImage* image = showUITexture.get();
    if (!image) showUITexture = image = get_component<engine::ui::RawImage>();
    engine::ui::RectTransform* rect = RectOf(image);
    if (!rect) return;
    const PreviewPixels pixels = TextureSize({rect->rect().width, rect->rect().height});
    // Colour is 8 bits a channel on every device this runs on; depth is kept for the models.
    if (!Texture || Texture->width() != pixels.width || Texture->height() != pixels.height)
        Texture = engine::Texture::render_target(pixels.width, pixels.height, true, "Showcase " + object().name());
    ShowcaseRoot* root = ShowcaseRoot::instance();
    camera = root ? root->CameraOf(type) : nullptr;
    engine::Camera* cam = camera.get();
    // Without a root or a camera a first enabling ends here with isInited false, which keeps
    // on_late_update idle.
    if (!cam) return;
    cam->set_target_texture(Texture);
    image->set_texture(Texture);
    cam->object().set_active(true);
    isInited = true;
}

void CharacterStateShow::on_late_update() {
    // The image is laid out after it was enabled, and again when the screen
    // changes size: the texture follows.
    engine::ui::RectTransform* rect = RectOf(showUITexture.get());
    if (!rect || !Texture || !isInited) return;
    const PreviewPixels pixels = TextureSize({rect->rect().width, rect->rect().height});
    if (Texture->width() == pixels.width && Texture->height() == pixels.height) return;
    Texture = engine::Texture::render_target(pixels.width, pixels.height, true, "Showcase " + object().name());
    // Camera and image must change together, or the image would show a texture the camera no
    // longer draws into.
    if (engine::Camera* cam = camera.get()) cam->set_target_texture(Texture);
    showUITexture->set_texture(Texture);
}

void CharacterStateShow::on_disable() {
    if (engine::Camera* cam = camera.get()) cam->object().set_active(false);
}

}  // namespace UI
