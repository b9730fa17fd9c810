#pragma once
// The OpenGL 3.3 core device. Needs a current GL context (see GlWindow); every
// call happens on the thread that owns it. GPU copies of meshes, textures and
// programs are made on first use and kept until their CPU resource is gone.
#include <memory>

#include "engine/render/device.h"

namespace engine {

class GlDevice final : public RenderDevice {
public:
    GlDevice();
    ~GlDevice() override;
    GlDevice(const GlDevice&) = delete;
    GlDevice& operator=(const GlDevice&) = delete;

    std::string_view name() const override { return "gl"; }
    void begin_frame(int width, int height) override;
    void end_frame() override;
    void set_target(const Texture* target) override;
    void set_viewport(const RectInt& viewport) override;
    void clear(const std::optional<Color>& color, bool depth) override;
    void draw(const DrawCall& call) override;
    void draw_2d(const Batch2D& batch) override;
    Image read_pixels(const Texture* target) override;

    // Frees the GPU copies of resources released since the last frame.
    void collect_garbage();

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace engine
