#pragma once
// Image graphics: a sprite drawn simple, sliced or filled, and a raw texture.
#include "engine/ui/graphic.h"
#include "engine/ui/image_mesh.h"
#include "engine/ui/sprite_atlas.h"

namespace engine {
template <class T>
class TypeBuilder;
}  // namespace engine

namespace engine::ui {

class Image : public Graphic {
public:
    const SpritePtr& sprite() const { return sprite_; }
    void set_sprite(SpritePtr sprite);
    // A sprite of a generated atlas by "<atlas>/<sprite>" (none when not found, logged).
    void set_sprite_path(std::string path);
    const ImageShape& shape() const { return shape_; }
    void set_shape(const ImageShape& shape);
    ImageType type() const { return shape_.type; }
    void set_type(ImageType type);
    float fill_amount() const { return shape_.fill_amount; }
    void set_fill_amount(float amount);  // clamped to 0..1
    void set_fill_method(FillMethod method);
    void set_fill_origin(int origin);
    void set_fill_clockwise(bool clockwise);
    void set_fill_center(bool on);
    void set_preserve_aspect(bool on);
    // The rectangle takes the sprite's size in pixels.
    void set_native_size();

    // Draws with the shared grey material (UI/Default-Grey) instead of its own.
    bool grey() const { return grey_; }
    void set_grey(bool grey);

    TexturePtr main_texture() const override { return sprite_ ? sprite_->texture : nullptr; }
    static void describe(TypeBuilder<Image>& t);

protected:
    void populate_mesh(MeshBuilder& out) override;

private:
    SpritePtr sprite_;
    ImageShape shape_;
    std::shared_ptr<Material> own_material_;
    bool grey_ = false;
};

class RawImage : public Graphic {
public:
    const TexturePtr& texture() const { return texture_; }
    void set_texture(TexturePtr texture);
    const Rect& uv_rect() const { return uv_rect_; }
    void set_uv_rect(const Rect& uv);
    void set_native_size();
    TexturePtr main_texture() const override { return texture_; }
    static void describe(TypeBuilder<RawImage>& t);

protected:
    void populate_mesh(MeshBuilder& out) override;

private:
    TexturePtr texture_;
    Rect uv_rect_{0, 0, 1, 1};
};

// The material of grey images: "UI/Default-Grey", shared.
const std::shared_ptr<Material>& grey_material();

}  // namespace engine::ui
