#pragma once
// The camera component: a lens on its object's transform, drawn by the render
// system into the back buffer or a target texture, followed by the image
// effects on its object. Cameras with a target texture draw before those on
// the back buffer; within each group, in ascending depth.
#include <string>
#include <vector>

#include "engine/render/camera_view.h"
#include "engine/render/render_pass.h"
#include "engine/render/shader.h"
#include "engine/scene/component.h"

namespace engine {

template <class T>
class TypeBuilder;

class Camera : public Component {
public:
    CameraLens& lens() { return lens_; }
    const CameraLens& lens() const { return lens_; }
    bool orthographic() const { return lens_.orthographic; }
    void set_orthographic(bool o) { lens_.orthographic = o; }
    float field_of_view() const { return lens_.field_of_view; }
    void set_field_of_view(float degrees) { lens_.field_of_view = degrees; }
    float orthographic_size() const { return lens_.orthographic_size; }
    void set_orthographic_size(float s) { lens_.orthographic_size = s; }
    float near_clip() const { return lens_.near_clip; }
    float far_clip() const { return lens_.far_clip; }
    void set_clip_planes(float near_plane, float far_plane) {
        lens_.near_clip = near_plane;
        lens_.far_clip = far_plane;
    }
    void set_near_clip(float near_plane) { lens_.near_clip = near_plane; }
    void set_far_clip(float far_plane) { lens_.far_clip = far_plane; }
    // Fractions of the target.
    const Rect& viewport_rect() const { return lens_.viewport; }
    void set_viewport_rect(const Rect& r) { lens_.viewport = r; }

    // Cameras of one group (target texture or back buffer) draw in ascending depth.
    float depth() const { return depth_; }
    void set_depth(float d) { depth_ = d; }
    ClearMode clear_mode() const { return clear_mode_; }
    void set_clear_mode(ClearMode m) { clear_mode_ = m; }
    const Color& background() const { return background_; }
    void set_background(const Color& c) { background_ = c; }
    // Layers (bit per object layer) this camera draws.
    std::uint32_t culling_mask() const { return culling_mask_; }
    void set_culling_mask(std::uint32_t mask) { culling_mask_ = mask; }
    // nullptr: the back buffer.
    const TexturePtr& target_texture() const { return target_; }
    void set_target_texture(TexturePtr t) { target_ = std::move(t); }

    // Size of what the camera draws into, in pixels (the back buffer's as last rendered).
    int pixel_width() const;
    int pixel_height() const;
    CameraView view() const;

    // While set, every renderer whose material's shader has the tag `tag` (any
    // value) draws with `shader` instead, keeping its material's values; the
    // others are not drawn. An empty tag replaces every material.
    void set_replacement_shader(ShaderPtr shader, std::string tag);
    void reset_replacement_shader() { set_replacement_shader(nullptr, {}); }
    const ShaderPtr& replacement_shader() const { return replacement_; }
    const std::string& replacement_tag() const { return replacement_tag_; }

    Vector3 world_to_screen_point(Vector3 world) const { return view().world_to_screen(world); }
    Vector3 world_to_viewport_point(Vector3 world) const { return view().world_to_viewport(world); }
    Vector3 screen_to_world_point(Vector3 screen) const { return view().screen_to_world(screen); }
    Vector3 viewport_to_world_point(Vector3 viewport) const { return view().viewport_to_world(viewport); }
    Vector3 screen_to_viewport_point(Vector3 s) const { return view().screen_to_viewport(s); }
    Vector3 viewport_to_screen_point(Vector3 v) const { return view().viewport_to_screen(v); }
    Ray screen_point_to_ray(Vector2 screen) const { return view().screen_point_to_ray(screen); }
    Ray viewport_point_to_ray(Vector2 viewport) const { return view().viewport_point_to_ray(viewport); }

    // The enabled camera on an object tagged "MainCamera" (else the first enabled
    // camera), or nullptr.
    static Camera* main(const World& world);

    static void describe(TypeBuilder<Camera>& t);

private:
    CameraLens lens_;
    float depth_ = 0;
    ClearMode clear_mode_ = ClearMode::Color;
    Color background_ = Color(0.19f, 0.3f, 0.47f, 1.0f);
    std::uint32_t culling_mask_ = ~0u;
    TexturePtr target_;
    ShaderPtr replacement_;
    std::string replacement_tag_;
};

// Components on a camera's object that the render system calls, while they
// are enabled, around each frame of that camera: before it gathers what it
// sees (changes to the camera apply to this frame) and after its image and
// effects are drawn.
class CameraHookComponent : public Component {
public:
    virtual void on_pre_cull(Camera& camera) { (void)camera; }
    virtual void on_post_render(Camera& camera) { (void)camera; }
};

// Base of full-screen effects: while enabled on a camera's object, the camera
// hands it its image once per rendered frame; effects run in component order.
class ImageEffectComponent : public Component {
public:
    // Fills `destination` (nullptr: the back buffer) from `source`.
    virtual void on_render_image(RenderContext& ctx, const TexturePtr& source, const TexturePtr& destination) = 0;
};

}  // namespace engine
