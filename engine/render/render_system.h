#pragma once
// The render phase of a World: every frame after late update it draws the
// enabled cameras in depth order (opaque, then transparent back to front, then
// each camera's image effects), then the 2-D overlay that the UI canvas fills,
// then the overlay passes (the debug GUI). Without a device (a headless run)
// the phase does nothing; particles and trails still update in their phases.
#include <functional>
#include <memory>

#include "engine/render/overlay_2d.h"
#include "engine/render/render_context.h"
#include "engine/render/render_pass.h"
#include "engine/scene/schedule.h"

namespace engine {

class World;

class RenderSystem {
public:
    using OverlayPass = std::function<void(RenderContext&)>;

    // `device` may be nullptr; it must outlive the system. Registers the render phase.
    RenderSystem(World& world, RenderDevice* device);
    ~RenderSystem();
    RenderSystem(const RenderSystem&) = delete;
    RenderSystem& operator=(const RenderSystem&) = delete;

    RenderDevice* device() const { return device_; }
    // nullptr without a device.
    RenderContext* context() { return context_.get(); }

    // The back buffer's size in pixels (the window's drawable size).
    void set_screen_size(int width, int height);
    int screen_width() const { return width_; }
    int screen_height() const { return height_; }

    // Values every shader sees unless its material sets them.
    ShaderProperties& globals() { return globals_; }
    Color ambient = Color(0.35f, 0.35f, 0.4f, 1.0f);

    // Batches drawn over the cameras' image this frame (see Overlay2D).
    Overlay2D& overlay() { return overlay_; }
    // Drawn after the 2-D overlay, in ascending order (ties: adding order).
    int add_overlay_pass(int order, OverlayPass pass);
    void remove_overlay_pass(int id);

    // Draws `mesh` with `material` in this frame's cameras that see `layer`, as if
    // a renderer held it (the caller keeps both alive until the frame is drawn).
    void draw_mesh(const Mesh& mesh, const Material& material, const Matrix4x4& model, int layer = 0);

    // Off, the render phase draws nothing (as without a device) until switched
    // on again: a run that only wants its last picture skips the frames before.
    void set_drawing(bool on) { drawing_ = on; }
    bool drawing() const { return drawing_; }

    // Draws one frame now (the render phase calls this).
    void render(World& world);
    std::uint64_t frames_rendered() const { return frames_; }
    // Wall seconds the last drawn frame spent in the render phase (the driver
    // may finish some of it later, at the buffer swap).
    double last_render_seconds() const { return last_seconds_; }

private:
    struct Pass {
        int id;
        int order;
        OverlayPass fn;
    };
    World& world_;
    RenderDevice* device_;
    std::unique_ptr<RenderContext> context_;
    SystemId phase_;
    int width_ = 1280;
    int height_ = 720;
    ShaderProperties globals_;
    Overlay2D overlay_;
    std::vector<Pass> passes_;
    std::vector<std::pair<RenderItem, int>> queued_;  // with their layers
    int next_pass_id_ = 1;
    std::uint64_t frames_ = 0;
    bool drawing_ = true;
    double last_seconds_ = 0;
};

// Attaches a render system to the World as a service (replacing one already there).
RenderSystem& install_render_system(World& world, RenderDevice* device);

}  // namespace engine
