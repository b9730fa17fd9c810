#pragma once
// A material: a shader and its property values. Renderers share materials;
// Renderer::material() makes the renderer's own copy the first time it is asked
// for a writable material, so a change reaches only that renderer.
#include <memory>
#include <string>

#include "engine/render/shader.h"
#include "engine/render/shader_properties.h"

namespace engine {

class Material {
public:
    // The shader by name from the shader library (the error shader when unknown).
    explicit Material(std::string_view shader_name, std::string name = {});
    explicit Material(ShaderPtr shader, std::string name = {});

    // A copy of `other` named "<name> (Instance)".
    static std::shared_ptr<Material> instance_of(const Material& other);

    const std::string& name() const { return name_; }
    void set_name(std::string name) { name_ = std::move(name); }
    const ShaderPtr& shader() const { return shader_; }
    void set_shader(ShaderPtr shader) { shader_ = std::move(shader); }
    int pass_count() const { return static_cast<int>(shader_->passes().size()); }

    // The shader's queue unless set here.
    int render_queue() const { return render_queue_ >= 0 ? render_queue_ : shader_->queue(); }
    void set_render_queue(int queue) { render_queue_ = queue; }
    bool transparent() const { return render_queue() >= render_queue::transparent; }

    ShaderProperties& properties() { return properties_; }
    const ShaderProperties& properties() const { return properties_; }

    void set_float(std::string_view name, float v) { properties_.set_float(name, v); }
    void set_vector(std::string_view name, const Vector4& v) { properties_.set_vector(name, v); }
    void set_color(std::string_view name, const Color& c) { properties_.set_color(name, c); }
    void set_texture(std::string_view name, TexturePtr t) { properties_.set_texture(name, std::move(t)); }
    void set_texture_scale(std::string_view name, Vector2 s) { properties_.set_texture_scale(name, s); }
    void set_texture_offset(std::string_view name, Vector2 o) { properties_.set_texture_offset(name, o); }

    // Reads fall back to the shader's defaults when the material does not set the name.
    float get_float(std::string_view name) const;
    Vector4 get_vector(std::string_view name) const;
    Color get_color(std::string_view name) const;
    TexturePtr get_texture(std::string_view name) const;
    Vector2 get_texture_scale(std::string_view name) const;
    Vector2 get_texture_offset(std::string_view name) const;
    // The material or its shader declares the name.
    bool has_property(std::string_view name) const;

    // "_Color" and "_MainTex", the usual names.
    Color color() const { return get_color("_Color"); }
    void set_color(const Color& c) { set_color("_Color", c); }
    TexturePtr main_texture() const { return get_texture("_MainTex"); }
    void set_main_texture(TexturePtr t) { set_texture("_MainTex", std::move(t)); }

private:
    const ShaderProperties& layer_for(std::string_view name) const;

    std::string name_;
    ShaderPtr shader_;
    ShaderProperties properties_;
    int render_queue_ = -1;
};

using MaterialPtr = std::shared_ptr<Material>;

}  // namespace engine
