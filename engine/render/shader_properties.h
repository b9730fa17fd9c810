#pragma once
// Named shader values: floats, vectors, colours and textures, as a material, a
// renderer override or the global table holds them. Names are the uniform names
// of the GLSL sources ("_Color", "_MainTex"); a texture's scale and offset live
// in the vector "<name>_ST" = (scale x, scale y, offset x, offset y).
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/math/math.h"
#include "engine/render/texture.h"

namespace engine {

class ShaderProperties {
public:
    enum class Kind { Float, Vector, Color, Texture, Matrix };
    using Value = std::variant<float, Vector4, Color, TexturePtr, Matrix4x4>;

    struct Entry {
        std::string name;
        Value value;
        Kind kind() const { return static_cast<Kind>(value.index()); }
    };

    void set_float(std::string_view name, float v) { set(name, v); }
    void set_vector(std::string_view name, const Vector4& v) { set(name, v); }
    void set_color(std::string_view name, const Color& c) { set(name, c); }
    void set_texture(std::string_view name, TexturePtr t) { set(name, std::move(t)); }
    void set_matrix(std::string_view name, const Matrix4x4& m) { set(name, m); }
    void set_texture_scale(std::string_view name, const Vector2& scale);
    void set_texture_offset(std::string_view name, const Vector2& offset);

    // Reads fall back to zero / black / white / nothing when the name is unset or of
    // another kind; has_*() tells which.
    std::optional<float> find_float(std::string_view name) const;
    float get_float(std::string_view name) const { return find_float(name).value_or(0.0f); }
    Vector4 get_vector(std::string_view name) const;
    Color get_color(std::string_view name) const;
    TexturePtr get_texture(std::string_view name) const;
    Vector2 get_texture_scale(std::string_view name) const;
    Vector2 get_texture_offset(std::string_view name) const;
    bool has(std::string_view name) const { return find(name) != nullptr; }
    bool has_float(std::string_view name) const { return find_float(name).has_value(); }

    const Entry* find(std::string_view name) const;
    const std::vector<Entry>& entries() const { return entries_; }
    bool empty() const { return entries_.empty(); }
    void clear() { entries_.clear(); }
    void remove(std::string_view name);
    // Sets every entry of `other` here, replacing entries of the same name.
    void merge(const ShaderProperties& other);

    friend bool operator==(const ShaderProperties&, const ShaderProperties&) = default;

private:
    void set(std::string_view name, Value v);
    std::vector<Entry> entries_;  // few entries: a flat list beats a map
};

}  // namespace engine
