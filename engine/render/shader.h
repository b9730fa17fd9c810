#pragma once
// Shaders by name: each is one or more passes of GLSL 330 sources with their
// fixed-function state, a render queue, default property values and tags
// (key/value pairs a camera's replacement shader selects by, e.g. "RenderType"). Sources
// omit the #version line; devices prepend it and the shared declarations
// (vertex inputs a_position, a_normal, a_uv, a_color; matrices u_model, u_view,
// u_projection, u_mvp).
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/shader_properties.h"

namespace engine {

enum class BlendMode { Opaque, Alpha, Additive, Multiply, Premultiplied };
enum class CullMode { Back, Front, None };

struct RenderState {
    BlendMode blend = BlendMode::Opaque;
    CullMode cull = CullMode::Back;
    bool depth_test = true;
    bool depth_write = true;
    friend bool operator==(const RenderState&, const RenderState&) = default;
};

// Queues order drawing within a camera: opaque first, sorted front to back
// (the depth test then skips hidden pixels early), then transparent sorted
// back to front.
namespace render_queue {
inline constexpr int background = 1000;
inline constexpr int geometry = 2000;
inline constexpr int alpha_test = 2450;
inline constexpr int transparent = 3000;
inline constexpr int overlay = 4000;
}  // namespace render_queue

struct ShaderPass {
    std::string vertex;
    std::string fragment;
    RenderState state;
};

using ShaderTags = std::map<std::string, std::string, std::less<>>;

class Shader {
public:
    Shader(std::string name, std::vector<ShaderPass> passes, int queue = render_queue::geometry,
           ShaderProperties defaults = {}, ShaderTags tags = {});

    const std::string& name() const { return name_; }
    const std::vector<ShaderPass>& passes() const { return passes_; }
    int queue() const { return queue_; }
    // Values used where neither the material nor the globals set a property.
    const ShaderProperties& defaults() const { return defaults_; }
    const ShaderTags& tags() const { return tags_; }
    // The tag's value, or "" when the shader has no such tag.
    std::string_view tag(std::string_view key) const;
    // Unique for the process; devices key their compiled programs by it.
    std::uint64_t id() const { return id_; }

private:
    std::string name_;
    std::vector<ShaderPass> passes_;
    int queue_;
    ShaderProperties defaults_;
    ShaderTags tags_;
    std::uint64_t id_;
};

using ShaderPtr = std::shared_ptr<const Shader>;

// The shaders known by name. The built-in ones (see builtin_shaders.cpp) are
// present from the start; data files add more.
class ShaderLibrary {
public:
    ShaderLibrary();

    void add(ShaderPtr shader);  // replaces a shader of the same name
    // The shader of that name, or nullptr.
    ShaderPtr find(std::string_view name) const;
    // The shader of that name, or the built-in error shader (magenta) with an error logged once per name.
    ShaderPtr find_or_error(std::string_view name) const;
    std::vector<std::string> names() const;

    // Reads one shader definition (JSON; GLSL files named relative to it).
    // Returns false and logs on a malformed file.
    bool load_file(const std::filesystem::path& path);
    // Loads every *.shader.json in the folder; returns how many loaded.
    int load_directory(const std::filesystem::path& folder);

private:
    std::map<std::string, ShaderPtr, std::less<>> shaders_;
    mutable std::vector<std::string> reported_missing_;
};

// The process-wide library; its first use loads assets/shaders when present.
ShaderLibrary& shaders();

// Built-in shader names.
namespace builtin_shader {
inline constexpr std::string_view blit = "Hidden/Blit";
inline constexpr std::string_view ui = "UI/Default";
inline constexpr std::string_view error = "Hidden/Error";
inline constexpr std::string_view unlit_color = "Unlit/Color";
// Debug overdraw view: a flat colour added per covering fragment, with and
// without the depth test (the camera clears to black first).
inline constexpr std::string_view overdraw_with_z = "Debug/OverdrawWithZ";
inline constexpr std::string_view overdraw_without_z = "Debug/OverdrawWithoutZ";
}  // namespace builtin_shader

// Stages of the built-in 2-D path (texture times vertex colour), for modules
// that build their own shaders on it.
namespace builtin_stage {
extern const std::string_view ui_vertex;
extern const std::string_view ui_fragment;
}  // namespace builtin_stage

// Registers the embedded shaders into `library`.
void add_builtin_shaders(ShaderLibrary& library);

}  // namespace engine
