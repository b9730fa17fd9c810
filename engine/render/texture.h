#pragma once
// Textures: images uploaded from RGBA bytes, and render targets (a colour image
// with an optional depth buffer) that cameras and blits draw into and that
// materials then sample like any other texture.
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/render/gpu_resource.h"

namespace engine {

enum class FilterMode { Point, Bilinear };
enum class WrapMode { Clamp, Repeat };

// RGBA8 pixels, rows from the top of the image down.
struct Image {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;  // width * height * 4

    std::uint8_t* at(int x, int y) { return &pixels[(static_cast<std::size_t>(y) * width + x) * 4]; }
    const std::uint8_t* at(int x, int y) const { return &pixels[(static_cast<std::size_t>(y) * width + x) * 4]; }
};

class Texture : public GpuResource {
public:
    // An image texture; `rgba` holds width * height * 4 bytes, top row first.
    // Texture coordinate (0, 0) is the bottom-left corner of the image.
    static std::shared_ptr<Texture> from_rgba(int width, int height, std::span<const std::uint8_t> rgba,
                                              std::string name = {});
    static std::shared_ptr<Texture> from_image(const Image& image, std::string name = {});
    // A render target of width x height pixels (at least 1 x 1), with a depth buffer
    // when `depth` is set.
    static std::shared_ptr<Texture> render_target(int width, int height, bool depth, std::string name = {});
    // A 1 x 1 opaque white texture, shared; bound wherever a material leaves a texture unset.
    static const std::shared_ptr<Texture>& white();

    int width() const { return width_; }
    int height() const { return height_; }
    bool is_render_target() const { return render_target_; }
    bool has_depth() const { return depth_; }
    const std::string& name() const { return name_; }

    // Pixels of an image texture (empty for a render target).
    const std::vector<std::uint8_t>& pixels() const { return pixels_; }
    // Replaces the pixels (and size) of an image texture.
    void set_pixels(int width, int height, std::span<const std::uint8_t> rgba);

    FilterMode filter() const { return filter_; }
    void set_filter(FilterMode mode);
    WrapMode wrap() const { return wrap_; }
    void set_wrap(WrapMode mode);

    // Sampling state only changes a separate counter so that targets keep their content.
    std::uint32_t sampler_version() const { return sampler_version_; }

private:
    Texture() = default;

    int width_ = 0;
    int height_ = 0;
    bool render_target_ = false;
    bool depth_ = false;
    FilterMode filter_ = FilterMode::Bilinear;
    WrapMode wrap_ = WrapMode::Clamp;
    std::uint32_t sampler_version_ = 0;
    std::vector<std::uint8_t> pixels_;
    std::string name_;
};

using TexturePtr = std::shared_ptr<Texture>;

}  // namespace engine
