/*
 * Keeps named shader values in one flat list and converts them on reading. Typed setters and
 * merge() go through set(), which holds each name to one entry, and lookups go through find(), a
 * linear search for the exact name. Getters check the kind of the entry they find and return a
 * neutral value on a mismatch, so callers need no error path. A texture's scale and offset share
 * one vector entry, so each setter reads it, replaces its half and writes it back.
 */
#include "engine/render/shader_properties.h"

#include <algorithm>

namespace engine {
namespace {
std::string st_name(std::string_view name) { return std::string(name) + "_ST"; }
}  // namespace

// Overwrites in place whatever kind the entry held, so a name can change type and keeps its
// position in the list.
void ShaderProperties::set(std::string_view name, Value v) {
    for (Entry& e : entries_) {
        if (e.name == name) {
            e.value = std::move(v);
            return;
        }
    }
    entries_.push_back({std::string(name), std::move(v)});
}

// The pointer refers into entries_, so a later set() that appends, or a remove(), can leave it
// dangling.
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

Vector4 ShaderProperties::get_vector(std::string_view name) const {
    const Entry* e = find(name);
    if (!e) return Vector4::zero();
    if (e->kind() == Kind::Vector) return std::get<Vector4>(e->value);
    // A colour also reads as a vector, component by component with no colour space conversion;
    // get_color() does the reverse.
    if (e->kind() == Kind::Color) {
        const Color& c = std::get<Color>(e->value);
        return Vector4(c.r, c.g, c.b, c.a);
    }
    return Vector4::zero();
}

Color ShaderProperties::get_color(std::string_view name) const {
    const Entry* e = find(name);
    if (!e) return Color::clear();
    if (e->kind() == Kind::Color) return std::get<Color>(e->value);
    if (e->kind() == Kind::Vector) {
        const Vector4& v = std::get<Vector4>(e->value);
        return Color{v.x, v.y, v.z, v.w};
    }
    return Color::clear();
}

TexturePtr ShaderProperties::get_texture(std::string_view name) const {
    const Entry* e = find(name);
    if (e && e->kind() == Kind::Texture) return std::get<TexturePtr>(e->value);
    return nullptr;
}

void ShaderProperties::set_texture_scale(std::string_view name, const Vector2& scale) {
    const std::string st = st_name(name);
    const Entry* e = find(st);
    Vector4 v = e ? get_vector(st) : Vector4(1, 1, 0, 0);
    set_vector(st, Vector4(scale.x, scale.y, v.z, v.w));
}

void ShaderProperties::set_texture_offset(std::string_view name, const Vector2& offset) {
    const std::string st = st_name(name);
    const Entry* e = find(st);
    // An unset name starts at scale 1, offset 0: offset (0.5, 0) stores (1, 1, 0.5, 0).
    Vector4 v = e ? get_vector(st) : Vector4(1, 1, 0, 0);
    set_vector(st, Vector4(v.x, v.y, offset.x, offset.y));
}

Vector2 ShaderProperties::get_texture_scale(std::string_view name) const {
    const std::string st = st_name(name);
    // get_vector() would give zero here, a scale of 0, so the unset case is tested first.
    if (!find(st)) return Vector2(1, 1);
    Vector4 v = get_vector(st);
    return Vector2(v.x, v.y);
}

Vector2 ShaderProperties::get_texture_offset(std::string_view name) const {
    Vector4 v = get_vector(st_name(name));
    return Vector2(v.z, v.w);
}

}  // namespace engine
