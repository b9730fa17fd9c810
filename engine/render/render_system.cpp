/*
 * Runs a World's render phase. Between frames, callers fill the globals, the overlay and a queue
 * of meshes; render() then builds the frame's shader values, orders the cameras and hands each one
 * a list of items and effects through render_camera(). The overlay and the overlay passes follow
 * on the back buffer. Queued meshes last for one call of render(), whether or not it draws.
 */
#include "engine/render/render_system.h"

#include <algorithm>
#include <chrono>
#include <cmath>

#include "engine/render/camera.h"
#include "engine/render/render_types.h"
#include "engine/render/renderer.h"
#include "engine/scene/object.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"

namespace engine {

RenderSystem::RenderSystem(World& world, RenderDevice* device) : world_(world), device_(device) {
    if (device_) context_ = std::make_unique<RenderContext>(*device_);
    phase_ = world_.schedule().add(Phase::Render, "render", [this](World& w) { render(w); });
}

// The phase's callback captures this system, so it must be gone from the schedule before the
// system is.
RenderSystem::~RenderSystem() { world_.schedule().remove(phase_); }

void RenderSystem::set_screen_size(int width, int height) {
    // At least one pixel each way, so a minimised window reporting 0 x 0 still gives a valid size.
    width_ = std::max(width, 1);
    height_ = std::max(height, 1);
}

int RenderSystem::add_overlay_pass(int order, OverlayPass pass) {
    const int id = next_pass_id_++;
    passes_.push_back({id, order, std::move(pass)});
    // Stable, so passes of equal order keep the order in which they were added.
    std::stable_sort(passes_.begin(), passes_.end(), [](const Pass& a, const Pass& b) { return a.order < b.order; });
    return id;
}

void RenderSystem::remove_overlay_pass(int id) {
    std::erase_if(passes_, [id](const Pass& p) { return p.id == id; });
}

void RenderSystem::draw_mesh(const Mesh& mesh, const Material& material, const Matrix4x4& model, int layer) {
    RenderItem item;
    item.mesh = &mesh;
    item.material = &material;
    item.model = model;
    // The bounds' centre in world space decides the depth order among the other items.
    item.sort_position = model.multiply_point3x4(mesh.bounds().center);
    queued_.emplace_back(item, layer);
}

void RenderSystem::render(World& world) {
    if (!device_ || !drawing_) {
        // Emptied even when nothing is drawn; otherwise the queue would grow every frame and hold
        // mesh pointers longer than callers promise to keep them alive.
        overlay_.clear();
        queued_.clear();
        return;
    }
    const auto started = std::chrono::steady_clock::now();
    RenderDevice& device = *device_;
    device.begin_frame(width_, height_);
    ++frames_;

    ShaderProperties& g = context_->globals();
    // Starts afresh from the system's globals, so values that effects or hooks write into the
    // context's globals do not carry into the next frame.
    g = globals_;
    const float t = world.time().time();
    // A "_Time" set by the caller wins, unlike the values below, which are overwritten each frame.
    // At t = 20 the vector is (1, 20, 40, 60).
    if (!g.has("_Time")) g.set_vector("_Time", {t / 20, t, t * 2, t * 3});
    g.set_color("_Ambient", ambient);
    g.set_vector("_ScreenParams", {static_cast<float>(width_), static_cast<float>(height_), 0, 0});
    Light* light = nullptr;
    // Only the first enabled light in the World's list counts. Without one, the direction is
    // straight down and the colour is zero, leaving shaders the ambient value.
    for (Light* l : world.live_components<Light>())
        if (l->is_active_and_enabled()) {
            light = l;
            break;
        }
    g.set_vector("_LightDir", Vector4(light ? light->transform().forward() : Vector3::down(), 0));
    g.set_color("_LightColor", light ? light->color * light->intensity : Color(0, 0, 0, 0));

    std::vector<Camera*> cameras;
    for (Camera* c : world.live_components<Camera>())
        if (c->is_active_and_enabled()) cameras.push_back(c);
    // Cameras that draw into a texture go first (each group in depth order), so
    // whatever shows that texture this frame (a UI image, a screen camera's
    // material) shows this frame's picture.
    std::stable_sort(cameras.begin(), cameras.end(), [](const Camera* a, const Camera* b) {
        const bool a_texture = a->target_texture() != nullptr;
        const bool b_texture = b->target_texture() != nullptr;
        if (a_texture != b_texture) return a_texture;
        return a->depth() < b->depth();
    });
    // No camera means no camera pass to clear the back buffer, so it is cleared here before the
    // overlay draws.
    if (cameras.empty()) device.clear(Color::black(), true);

    const std::vector<Renderer*> renderers = world.live_components<Renderer>();
    for (Camera* camera : cameras) {
        // Collected once before any hook runs, so the same hooks get both calls even if one is
        // disabled in between.
        std::vector<CameraHookComponent*> hooks;
        for (std::size_t i = 0; i < camera->object().component_count(); ++i) {
            auto* hook = dynamic_cast<CameraHookComponent*>(&camera->object().component(i));
            if (hook && hook->is_active_and_enabled()) hooks.push_back(hook);
        }
        // Must precede the reading of the camera's view and settings below, so that changes made
        // by a hook take effect in this frame.
        for (CameraHookComponent* hook : hooks) hook->on_pre_cull(*camera);
        CameraPass pass;
        pass.view = camera->view();
        pass.clear = camera->clear_mode();
        pass.background = camera->background();
        pass.target = camera->target_texture();
        pass.replacement = camera->replacement_shader();
        pass.replacement_tag = camera->replacement_tag();
        // Effects chain in the order of the components on the camera's object.
        for (std::size_t i = 0; i < camera->object().component_count(); ++i) {
            auto* effect = dynamic_cast<ImageEffectComponent*>(&camera->object().component(i));
            if (effect && effect->is_active_and_enabled())
                pass.effects.push_back([effect](RenderContext& ctx, const TexturePtr& src, const TexturePtr& dst) {
                    effect->on_render_image(ctx, src, dst);
                });
        }
        std::vector<RenderItem> items;
        for (Renderer* r : renderers) {
            if (!r->is_active_and_enabled()) continue;
            // Each layer is one bit of the mask: layer 3 tests bit value 8, so a mask of 9 sees
            // layers 0 and 3.
            if (!(camera->culling_mask() & (1u << r->object().layer()))) continue;
            r->collect(pass.view, items);
        }
        // Copied rather than moved, because every camera whose mask matches draws the queued
        // meshes too.
        for (const auto& [item, layer] : queued_)
            if (camera->culling_mask() & (1u << layer)) items.push_back(item);
        render_camera(*context_, pass, std::move(items));
        // Every hook that ran before the frame runs after it, so it can undo its changes.
        for (CameraHookComponent* hook : hooks) hook->on_post_render(*camera);
    }

    // The last camera or its effects may have left a texture as the target.
    device.set_target(nullptr);
    overlay_.flush(device);
    // Loops over a copy, so a pass may add or remove passes while running; such changes show from
    // the next frame.
    for (const Pass& p : std::vector<Pass>(passes_)) {
        device.set_target(nullptr);
        p.fn(*context_);
    }
    queued_.clear();
    context_->pool().end_frame();
    device.end_frame();
    last_seconds_ = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
}

RenderSystem& install_render_system(World& world, RenderDevice* device) {
    register_render_types(TypeRegistry::global());
    // Once per World: a second install replaces only the system.
    if (!world.find_service<RenderSystem>()) add_render_resource_types(world.resources());
    // Comes after the check above, which would otherwise find this new system and skip the
    // resource types.
    return world.emplace_service<RenderSystem>(world, device);
}

}  // namespace engine
