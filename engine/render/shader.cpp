/*
 * Reads shader definitions from JSON and keeps the shaders by name. The first call to shaders()
 * builds the library: its constructor adds the built-in shaders, then load_directory() passes each
 * definition file to load_file(), which adds the result. The parse helpers throw on bad input, and
 * load_file() catches this, logs it and moves on, so one bad file does not stop the others.
 * Lookups either return null or fall back to the error shader.
 */
#include "engine/render/shader.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/base/log.h"
#include "engine/files/files.h"

namespace engine {
namespace {

// Counts up with each Shader made, so a shader that replaces another of the same name still has a
// different id.
std::uint64_t g_next_shader_id = 1;

bool read_text(const std::filesystem::path& path, std::string& out) {
    std::optional<std::string> text = files::try_read(path);
    if (!text) return false;
    out = std::move(*text);
    return true;
}

// An unknown word throws instead of falling back to a default, which makes load_file() reject the
// whole definition.
BlendMode parse_blend(const std::string& s) {
    if (s == "alpha") return BlendMode::Alpha;
    if (s == "additive") return BlendMode::Additive;
    if (s == "multiply") return BlendMode::Multiply;
    if (s == "premultiplied") return BlendMode::Premultiplied;
    if (s == "opaque") return BlendMode::Opaque;
    throw std::runtime_error("unknown blend mode \"" + s + "\"");
}

CullMode parse_cull(const std::string& s) {
    if (s == "back") return CullMode::Back;
    if (s == "front") return CullMode::Front;
    if (s == "none" || s == "off") return CullMode::None;
    throw std::runtime_error("unknown cull mode \"" + s + "\"");
}

// Takes a whole number as it is, or one of the names below. Anything else, such as 2.5, makes the
// string conversion throw.
int parse_queue(const nlohmann::json& j) {
    if (j.is_number_integer()) return j.get<int>();
    const std::string s = j.get<std::string>();
    if (s == "background") return render_queue::background;
    if (s == "geometry" || s == "opaque") return render_queue::geometry;
    if (s == "alpha_test") return render_queue::alpha_test;
    if (s == "transparent") return render_queue::transparent;
    if (s == "overlay") return render_queue::overlay;
    throw std::runtime_error("unknown queue \"" + s + "\"");
}

Vector4 parse_vec4(const nlohmann::json& j) {
    Vector4 v;
    // Takes up to four numbers: [1, 2] sets only the first two components, and a fifth number is
    // ignored.
    for (std::size_t i = 0; i < 4 && i < j.size(); ++i) v[static_cast<int>(i)] = j[i].get<float>();
    return v;
}

// A property default: a number is a float, {"color": [r,g,b,a]}, {"vector": [x,y,z,w]}
// or {"texture": "white"} (the only texture a definition can name).
void parse_property(ShaderProperties& props, const std::string& name, const nlohmann::json& j) {
    if (j.is_number()) {
        props.set_float(name, j.get<float>());
    } else if (j.contains("color")) {
        Vector4 v = parse_vec4(j["color"]);
        props.set_color(name, Color{v.x, v.y, v.z, v.w});
    } else if (j.contains("vector")) {
        props.set_vector(name, parse_vec4(j["vector"]));
    } else if (j.contains("texture")) {
        props.set_texture(name, Texture::white());
    } else {
        throw std::runtime_error("bad value of property " + name);
    }
}

}  // namespace

Shader::Shader(std::string name, std::vector<ShaderPass> passes, int queue, ShaderProperties defaults,
               ShaderTags tags)
    : name_(std::move(name)),
      passes_(std::move(passes)),
      queue_(queue),
      defaults_(std::move(defaults)),
      tags_(std::move(tags)),
      id_(g_next_shader_id++) {}

// A missing tag and a tag with empty text look the same to the caller. The view points into this
// shader's own tags, so it must not outlive the shader.
std::string_view Shader::tag(std::string_view key) const {
    auto it = tags_.find(key);
    return it == tags_.end() ? std::string_view() : std::string_view(it->second);
}

ShaderLibrary::ShaderLibrary() { add_builtin_shaders(*this); }

// A later shader replaces an earlier one of the same name, which lets a file override a built-in.
// Code that already holds the old pointer keeps the old shader.
void ShaderLibrary::add(ShaderPtr shader) {
    std::string name = shader->name();
    shaders_[std::move(name)] = std::move(shader);
}

ShaderPtr ShaderLibrary::find(std::string_view name) const {
    auto it = shaders_.find(name);
    return it == shaders_.end() ? nullptr : it->second;
}

ShaderPtr ShaderLibrary::find_or_error(std::string_view name) const {
    if (ShaderPtr s = find(name)) return s;
    // Remembers the names already reported, so a name looked up again and again is logged once.
    if (std::find(reported_missing_.begin(), reported_missing_.end(), name) == reported_missing_.end()) {
        reported_missing_.emplace_back(name);
        log::error("[Render] Unknown shader \"" + std::string(name) + "\"");
    }
    return find(builtin_shader::error);
}

std::vector<std::string> ShaderLibrary::names() const {
    std::vector<std::string> out;
    for (const auto& [name, s] : shaders_) out.push_back(name);
    return out;
}

// Calls add() only after everything has been read and checked, so a file that fails leaves the
// library as it was.
bool ShaderLibrary::load_file(const std::filesystem::path& path) {
    std::string text;
    if (!read_text(path, text)) {
        log::error("[Render] Cannot read shader file " + path.string());
        return false;
    }
    try {
        const nlohmann::json j = nlohmann::json::parse(text);
        ShaderProperties defaults;
        if (j.contains("properties"))
            for (const auto& [key, value] : j["properties"].items()) parse_property(defaults, key, value);
        std::vector<ShaderPass> passes;
        for (const nlohmann::json& p : j.at("passes")) {
            ShaderPass pass;
            // Reads both stages with the same code. The file names are relative to the folder of
            // the definition, and a pass that lacks either one is an error.
            for (auto [key, out] : {std::pair{"vertex", &pass.vertex}, std::pair{"fragment", &pass.fragment}}) {
                const std::filesystem::path file = path.parent_path() / p.at(key).get<std::string>();
                if (!read_text(file, *out)) throw std::runtime_error("cannot read " + file.string());
            }
            pass.state.blend = parse_blend(p.value("blend", "opaque"));
            pass.state.cull = parse_cull(p.value("cull", "back"));
            pass.state.depth_test = p.value("depth_test", true);
            // The default follows the blend mode, so the blend must be parsed first: an opaque
            // pass writes depth, an "alpha" pass does not unless the file says so.
            pass.state.depth_write = p.value("depth_write", pass.state.blend == BlendMode::Opaque);
            passes.push_back(std::move(pass));
        }
        if (passes.empty()) throw std::runtime_error("no passes");
        // The blend mode has no influence here. A blended shader that gives no queue is placed
        // with the geometry.
        const int queue = j.contains("queue") ? parse_queue(j["queue"]) : render_queue::geometry;
        ShaderTags tags;
        if (j.contains("tags"))
            for (const auto& [key, value] : j["tags"].items()) tags[key] = value.get<std::string>();
        add(std::make_shared<Shader>(j.at("name").get<std::string>(), std::move(passes), queue, std::move(defaults),
                                     std::move(tags)));
        return true;
    } catch (const std::exception& e) {
        log::error("[Render] Bad shader file " + path.string() + ": " + e.what());
        return false;
    }
}

int ShaderLibrary::load_directory(const std::filesystem::path& folder) {
    std::error_code ec;
    std::vector<std::filesystem::path> files;
    // With the error code, a folder that cannot be opened gives an empty loop and a result of 0
    // instead of an exception.
    for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
        const std::string name = entry.path().filename().string();
        // The suffix is 12 characters long, so the size test leaves out a file named only
        // ".shader.json".
        if (name.size() > 12 && name.ends_with(".shader.json")) files.push_back(entry.path());
    }
    // Directory order is unspecified. Sorting fixes which of two files with the same shader name
    // wins: the later path.
    std::sort(files.begin(), files.end());
    int loaded = 0;
    for (const auto& f : files) loaded += load_file(f) ? 1 : 0;
    return loaded;
}

// The library is built on the first call and shared from then on. If the folder is missing, that
// is logged and only the built-in shaders are there.
ShaderLibrary& shaders() {
    static ShaderLibrary library = [] {
        ShaderLibrary lib;
        const std::filesystem::path folder = files::streaming_assets_path() / "shaders";
        if (std::filesystem::is_directory(folder)) lib.load_directory(folder);
        else log::error("[Render] no shader folder " + folder.string());
        return lib;
    }();
    return library;
}

}  // namespace engine
