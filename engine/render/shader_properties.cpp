#include "engine/render/shader_properties.h"

#include <algorithm>

namespace engine {
namespace {
std::string st_name(std::string_view name) { return std::string(name) + "_ST"; }
}  // namespace

void ShaderProperties::set(std::string_view name, Value v) {
    for (Entry& e : entries_) {
        if (e.name == name) {
            e.value = std::move(v);
            return;
        }
    }
    entries_.push_back({std::string(name), std::move(v)});
}

const ShaderProperties::Entry* ShaderProperties::find(std::string_view name) const {
    for (const Entry& e : entries_)
        if (e.name == name) return &e;
    return nullptr;
}

void ShaderProperties::remove(std::string_view name) {
    std::erase_if(entries_, [&](const Entry& e) { return e.name == name; });
}

void ShaderProperties::merge(const ShaderProperties& other) {
    for (const Entry& e : other.entries_) set(e.name, e.value);
}

std::optional<float> ShaderProperties::find_float(std::string_view name) const {
    const Entry* e = find(name);
    if (e && e->kind() == Kind::Float) return std::get<float>(e->value);
    return std::nullopt;
}

Vec4 ShaderProperties::get_vector(std::string_view name) const {
    const Entry* e = find(name);
    if (!e) return Vec4(0.0f);
    if (e->kind() == Kind::Vector) return std::get<Vec4>(e->value);
    if (e->kind() == Kind::Color) {
        const Color& c = std::get<Color>(e->value);
        return Vec4(c.r, c.g, c.b, c.a);
    }
    return Vec4(0.0f);
}

Color ShaderProperties::get_color(std::string_view name) const {
    const Entry* e = find(name);
    if (!e) return Color{0, 0, 0, 0};
    if (e->kind() == Kind::Color) return std::get<Color>(e->value);
    if (e->kind() == Kind::Vector) {
        const Vec4& v = std::get<Vec4>(e->value);
        return Color{v.x, v.y, v.z, v.w};
    }
    return Color{0, 0, 0, 0};
}

TexturePtr ShaderProperties::get_texture(std::string_view name) const {
    const Entry* e = find(name);
    if (e && e->kind() == Kind::Texture) return std::get<TexturePtr>(e->value);
    return nullptr;
}

void ShaderProperties::set_texture_scale(std::string_view name, const Vec2& scale) {
    const std::string st = st_name(name);
    const Entry* e = find(st);
    Vec4 v = e ? get_vector(st) : Vec4(1, 1, 0, 0);
    set_vector(st, Vec4(scale.x, scale.y, v.z, v.w));
}

void ShaderProperties::set_texture_offset(std::string_view name, const Vec2& offset) {
    const std::string st = st_name(name);
    const Entry* e = find(st);
    Vec4 v = e ? get_vector(st) : Vec4(1, 1, 0, 0);
    set_vector(st, Vec4(v.x, v.y, offset.x, offset.y));
}

Vec2 ShaderProperties::get_texture_scale(std::string_view name) const {
    const std::string st = st_name(name);
    if (!find(st)) return Vec2(1, 1);
    Vec4 v = get_vector(st);
    return Vec2(v.x, v.y);
}

Vec2 ShaderProperties::get_texture_offset(std::string_view name) const {
    Vec4 v = get_vector(st_name(name));
    return Vec2(v.z, v.w);
}

}  // namespace engine
