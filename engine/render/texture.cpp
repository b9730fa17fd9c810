/*
 * Creates image textures and render targets and guards changes to them. Image data enters through
 * set_pixels(), which checks the size and keeps a copy of the bytes, while a render target only
 * records its dimensions and holds no pixels. Pixel changes call touch(), whereas filter and wrap
 * changes raise sampler_version_ alone.
 */
#include "engine/render/texture.h"

#include <algorithm>
#include <stdexcept>

namespace engine {

std::shared_ptr<Texture> Texture::from_rgba(int width, int height, std::span<const std::uint8_t> rgba,
                                            std::string name) {
    // The constructor is private, so std::make_shared cannot be used here.
    std::shared_ptr<Texture> t(new Texture());
    t->name_ = std::move(name);
    t->set_pixels(width, height, rgba);
    return t;
}

std::shared_ptr<Texture> Texture::from_image(const Image& image, std::string name) {
    return from_rgba(image.width, image.height, image.pixels, std::move(name));
}

std::shared_ptr<Texture> Texture::render_target(int width, int height, bool depth, std::string name) {
    std::shared_ptr<Texture> t(new Texture());
    // Sizes below 1 are raised, so (0, -5) gives a 1 x 1 target.
    t->width_ = std::max(width, 1);
    t->height_ = std::max(height, 1);
    t->render_target_ = true;
    t->depth_ = depth;
    t->name_ = std::move(name);
    return t;
}

const std::shared_ptr<Texture>& Texture::white() {
    static const std::uint8_t pixel[4] = {255, 255, 255, 255};
    static const std::shared_ptr<Texture> tex = from_rgba(1, 1, pixel, "white");
    return tex;
}

void Texture::set_pixels(int width, int height, std::span<const std::uint8_t> rgba) {
    if (render_target_) throw std::logic_error("Texture::set_pixels on a render target");
    // Both checks come before any member changes, so a throw leaves the texture as it was. The
    // cast makes the product std::size_t arithmetic; a 2 x 3 image needs exactly 24 bytes.
    if (width <= 0 || height <= 0 || rgba.size() != static_cast<std::size_t>(width) * height * 4)
        throw std::invalid_argument("Texture::set_pixels: size does not match width * height * 4");
    width_ = width;
    height_ = height;
    pixels_.assign(rgba.begin(), rgba.end());
    touch();
}

void Texture::set_filter(FilterMode mode) {
    // Setting the current mode again must not raise the version.
    if (filter_ == mode) return;
    filter_ = mode;
    ++sampler_version_;
}

void Texture::set_wrap(WrapMode mode) {
    if (wrap_ == mode) return;
    wrap_ = mode;
    ++sampler_version_;
}

}  // namespace engine
