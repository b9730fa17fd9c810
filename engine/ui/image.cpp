/*
 * Draws sprites and plain textures as canvas graphics. Setters store the new state and mark the
 * vertices dirty, so several changes in a row cost one rebuild. Both classes end in
 * build_image_mesh: Image passes its sprite's frame and fill shape, RawImage a frame with only a
 * texture region and the default shape.
 */
#include "engine/ui/image.h"
#include "engine/scene/world.h"
#include "engine/ui/ui_resources.h"

#include <algorithm>

#include "engine/base/log.h"
#include "engine/ui/ui_shaders.h"

namespace engine::ui {

// One material shared by the greyed images. The shaders are registered before it is created, on
// first use.
const std::shared_ptr<Material>& grey_material() {
    static const std::shared_ptr<Material> material = [] {
        register_ui_shaders(shaders());
        return std::make_shared<Material>(ui_shader::grey, "UI Grey");
    }();
    return material;
}

void Image::set_sprite(SpritePtr sprite) {
    if (sprite == sprite_) return;
    sprite_ = std::move(sprite);
    set_vertices_dirty();
}

void Image::set_shape(const ImageShape& shape) {
    shape_ = shape;
    shape_.fill_amount = std::clamp(shape_.fill_amount, 0.0f, 1.0f);
    set_vertices_dirty();
}

void Image::set_type(ImageType type) {
    shape_.type = type;
    set_vertices_dirty();
}

void Image::set_fill_amount(float amount) {
    amount = std::clamp(amount, 0.0f, 1.0f);
    // Compared after clamping, so setting 1.5 on a full image costs no rebuild.
    if (amount == shape_.fill_amount) return;
    shape_.fill_amount = amount;
    set_vertices_dirty();
}

void Image::set_fill_method(FillMethod method) {
    shape_.fill_method = method;
    set_vertices_dirty();
}

void Image::set_fill_origin(int origin) {
    shape_.fill_origin = origin;
    set_vertices_dirty();
}

void Image::set_fill_clockwise(bool clockwise) {
    shape_.fill_clockwise = clockwise;
    set_vertices_dirty();
}

void Image::set_fill_center(bool on) {
    shape_.fill_center = on;
    set_vertices_dirty();
}

// Splits at the last slash: "ui/icons/star" loads the atlas "ui/icons" and takes its sprite
// "star". A path that finds nothing clears the sprite and logs an error; an empty path clears it
// silently.
void Image::set_sprite_path(std::string path) {
    // "<atlas>/<sprite>": the atlas is a resource of this World.
    const auto slash = path.find_last_of('/');
    std::shared_ptr<SpriteAtlas> atlas;
    if (slash != std::string::npos) {
        add_ui_resource_types(world());
        atlas = world().resources().load<SpriteAtlas>(path.substr(0, slash));
    }
    SpritePtr s = atlas ? atlas->sprite(path.substr(slash + 1)) : nullptr;
    if (!s && !path.empty()) log::error("[UI] no sprite " + path);
    set_sprite(std::move(s));
}

void Image::set_preserve_aspect(bool on) {
    shape_.preserve_aspect = on;
    set_vertices_dirty();
}

void Image::set_native_size() {
    if (sprite_) rect_transform().set_size(sprite_->size());
}

// Keeps the material in use while grey and puts it back afterwards; a null one returns the image
// to the canvas default. The early return matters: greying twice would save the grey material as
// the image's own.
void Image::set_grey(bool grey) {
    if (grey == grey_) return;
    grey_ = grey;
    if (grey) {
        own_material_ = material();
        set_material(grey_material());
    } else {
        set_material(std::move(own_material_));
    }
}

void Image::populate_mesh(MeshBuilder& out) {
    build_image_mesh(out, rect_transform().rect(), sprite_ ? sprite_->frame() : SpriteFrame{}, shape_, color32());
}

void RawImage::set_texture(TexturePtr texture) {
    if (texture == texture_) return;
    texture_ = std::move(texture);
    set_vertices_dirty();
}

void RawImage::set_uv_rect(const Rect& uv) {
    uv_rect_ = uv;
    set_vertices_dirty();
}

void RawImage::set_native_size() {
    if (texture_)
        rect_transform().set_size(
            Vector2(float(texture_->width()) * uv_rect_.width, float(texture_->height()) * uv_rect_.height));
}

void RawImage::populate_mesh(MeshBuilder& out) {
    SpriteFrame frame;
    frame.uv = uv_rect_;
    build_image_mesh(out, rect_transform().rect(), frame, ImageShape{}, color32());
}

}  // namespace engine::ui
