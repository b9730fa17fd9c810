#pragma once
// The render device: the one door to the GPU. The GL device draws; the
// recording device keeps a list of what was asked so that headless tests can
// check it. Devices hold no scene knowledge: callers pass meshes, shaders,
// resolved properties and matrices.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "engine/render/mesh.h"
#include "engine/render/shader.h"
#include "engine/render/texture.h"

namespace engine {

// Pixels, origin at the bottom-left of the target.
struct RectInt {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    friend bool operator==(const RectInt&, const RectInt&) = default;
};

struct DrawCall {
    const Mesh* mesh = nullptr;
    int submesh = -1;  // -1: every index of the mesh
    const Shader* shader = nullptr;
    int pass = 0;
    // Looked up in this order per uniform: properties, globals, the shader's defaults.
    const ShaderProperties* properties = nullptr;
    const ShaderProperties* globals = nullptr;
    Matrix4x4 model;
    Matrix4x4 view;
    Matrix4x4 projection;
    std::string_view label;  // the material's name, for recordings and debugging
};

// The 2-D path. Positions are pixels of the current target, origin bottom-left,
// y up (the same space as Camera screen points); (u, v) = (0, 0) is the
// bottom-left of the texture.
struct Vertex2D {
    float x = 0, y = 0;
    float u = 0, v = 0;
    std::uint32_t color = 0xffffffffu;  // RGBA8, red in the lowest byte (see pack_rgba)
};

constexpr std::uint32_t pack_rgba(std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a) {
    return std::uint32_t(r) | (std::uint32_t(g) << 8) | (std::uint32_t(b) << 16) | (std::uint32_t(a) << 24);
}
std::uint32_t pack_rgba(const Color& c);  // components clamped to 0..1

struct Batch2D {
    std::span<const Vertex2D> vertices;
    std::span<const std::uint32_t> indices;  // triangles
    const Texture* texture = nullptr;        // nullptr: white
    std::optional<RectInt> clip;             // scissor rectangle in target pixels
    int sort_order = 0;                      // used by Overlay2D; the device draws in call order
    const Shader* shader = nullptr;          // nullptr: UI/Default (texture x vertex colour, alpha blend)
    const ShaderProperties* properties = nullptr;
};

class RenderDevice {
public:
    virtual ~RenderDevice() = default;
    virtual std::string_view name() const = 0;

    // Starts a frame whose back buffer is width x height pixels; the target is the back buffer.
    virtual void begin_frame(int width, int height) = 0;
    virtual void end_frame() = 0;

    // Later draws go into `target` (a render target texture; nullptr: the back buffer).
    // The viewport becomes the whole target.
    virtual void set_target(const Texture* target) = 0;
    virtual void set_viewport(const RectInt& viewport) = 0;
    // Clears the viewport: colour when given, depth when asked.
    virtual void clear(const std::optional<Color>& color, bool depth) = 0;
    virtual void draw(const DrawCall& call) = 0;
    virtual void draw_2d(const Batch2D& batch) = 0;
    // Pixels of a target (nullptr: the back buffer), top row first.
    virtual Image read_pixels(const Texture* target) = 0;

    const Texture* target() const { return target_; }
    int target_width() const { return target_ ? target_->width() : backbuffer_width_; }
    int target_height() const { return target_ ? target_->height() : backbuffer_height_; }
    int backbuffer_width() const { return backbuffer_width_; }
    int backbuffer_height() const { return backbuffer_height_; }

protected:
    const Texture* target_ = nullptr;
    int backbuffer_width_ = 0;
    int backbuffer_height_ = 0;
};

}  // namespace engine
