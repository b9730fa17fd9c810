/*
 * Builds materials and answers property reads from two layers: the material's own values, then its
 * shader's defaults. The layer is chosen per name, so a material needs to hold only what it
 * overrides.
 */
#include "engine/render/material.h"

namespace engine {

Material::Material(std::string_view shader_name, std::string name)
    : Material(shaders().find_or_error(shader_name), std::move(name)) {}

Material::Material(ShaderPtr shader, std::string name) : name_(std::move(name)), shader_(std::move(shader)) {
    // This must come before the name default, which reads through shader_.
    if (!shader_) shader_ = shaders().find_or_error(builtin_shader::error);
    if (name_.empty()) name_ = shader_->name();
}

std::shared_ptr<Material> Material::instance_of(const Material& other) {
    // The copy also keeps a render queue set on `other`. An instance of an instance gets the
    // suffix twice.
    auto m = std::make_shared<Material>(other);
    m->name_ = other.name_ + " (Instance)";
    return m;
}

const ShaderProperties& Material::layer_for(std::string_view name) const {
    return properties_.has(name) ? properties_ : shader_->defaults();
}

float Material::get_float(std::string_view name) const { return layer_for(name).get_float(name); }
Vector4 Material::get_vector(std::string_view name) const { return layer_for(name).get_vector(name); }
Color Material::get_color(std::string_view name) const { return layer_for(name).get_color(name); }
TexturePtr Material::get_texture(std::string_view name) const { return layer_for(name).get_texture(name); }

Vector2 Material::get_texture_scale(std::string_view name) const {
    // The layer is picked by the "_ST" key, such as "_MainTex_ST", so a material that sets only
    // the texture still reads the shader's default scale.
    const std::string st = std::string(name) + "_ST";
    return layer_for(st).get_texture_scale(name);
}

Vector2 Material::get_texture_offset(std::string_view name) const {
    const std::string st = std::string(name) + "_ST";
    return layer_for(st).get_texture_offset(name);
}

bool Material::has_property(std::string_view name) const {
    return properties_.has(name) || shader_->defaults().has(name);
}

}  // namespace engine
