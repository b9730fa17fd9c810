#pragma once
// What drawing code needs during a frame: the device, the global shader
// values, the pool of temporary targets, blits and immediate mesh draws.
#include "engine/render/device.h"
#include "engine/render/material.h"
#include "engine/render/render_texture_pool.h"

namespace engine {

class RenderContext {
public:
    explicit RenderContext(RenderDevice& device);

    RenderDevice& device() { return *device_; }
    void set_device(RenderDevice& device) { device_ = &device; }
    // Values every shader sees where its material sets nothing ("_Time", "_LightDir", ...).
    ShaderProperties& globals() { return globals_; }
    const ShaderProperties& globals() const { return globals_; }
    RenderTexturePool& pool() { return pool_; }

    // Draws `source` over the whole of `destination` (nullptr: the back buffer)
    // through `material` with "_MainTex" = source: every pass in order when pass
    // is -1, else that one. Without a material it is a plain copy.
    void blit(const TexturePtr& source, const TexturePtr& destination, const Material* material = nullptr,
              int pass = -1);
    // One pass (-1: every pass) of `material` on `mesh` into the current target.
    void draw_mesh(const Mesh& mesh, const Matrix4x4& model, const Material& material, int pass, const Matrix4x4& view,
                   const Matrix4x4& projection, int submesh = -1, const ShaderProperties* properties = nullptr);

    // Makes `target` (nullptr: the back buffer) current, at its whole size unless
    // set_viewport_of() named a viewport for it.
    void set_target(const TexturePtr& target);
    // Blits and set_target() into `target` use `viewport` instead of the whole
    // target (a camera's last image effect writing to its viewport); nullopt ends it.
    void set_viewport_of(const Texture* target, std::optional<RectInt> viewport);

    // The quad that blits draw: positions -1..1 on XY, uv 0..1.
    const Mesh& blit_quad() const { return *blit_quad_; }

private:
    RenderDevice* device_;
    ShaderProperties globals_;
    RenderTexturePool pool_;
    MeshPtr blit_quad_;
    const Texture* viewport_target_ = nullptr;
    std::optional<RectInt> target_viewport_;
    Material copy_material_;
};

}  // namespace engine
