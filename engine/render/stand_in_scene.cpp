/*
 * Turns a JSON description into live objects: an optional camera and light, an ambient colour,
 * then a list of primitives with their own materials. The two helpers read optional fields, giving
 * a fallback when the key is absent and throwing when the value is malformed. Those exceptions,
 * and the ones the JSON library throws, end in the single catch of build_stand_in_scene(), which
 * logs and returns -1. The file loader only adds reading the text.
 */
#include "engine/render/stand_in_scene.h"

#include <nlohmann/json.hpp>

#include "engine/base/log.h"
#include "engine/files/files.h"
#include "engine/render/camera.h"
#include "engine/render/palette.h"
#include "engine/render/render_system.h"
#include "engine/render/renderer.h"
#include "engine/scene/object.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

// A wrong element type throws inside get(), a wrong count throws here: [1, 2] is rejected rather
// than padded with zero.
Vector3 vec3(const nlohmann::json& j, const char* key, Vector3 fallback) {
    if (!j.contains(key)) return fallback;
    const auto v = j[key].get<std::vector<float>>();
    if (v.size() != 3) throw std::runtime_error(std::string(key) + " needs 3 numbers");
    return {v[0], v[1], v[2]};
}

Color color(const nlohmann::json& j, const char* key, Color fallback) {
    // The key must be tested first, because operator[] on a const json object requires that the
    // key exists.
    if (!j.contains(key)) return fallback;
    const auto c = Color::from_hex(j[key].get<std::string>());
    if (!c) throw std::runtime_error(std::string("bad colour in ") + key);
    return *c;
}

}  // namespace

// The count covers the camera, the light and each listed object, but not the ambient colour, so {}
// returns 0. The catch does not remove objects created before the error.
int build_stand_in_scene(World& world, std::string_view json) {
    try {
        const nlohmann::json j = nlohmann::json::parse(json);
        int made = 0;
        if (j.contains("camera")) {
            const auto& c = j["camera"];
            Object& o = world.create_object(c.value("name", "Main Camera"));
            o.set_tag("MainCamera");
            auto& cam = o.add_component<Camera>();
            o.transform().set_position(vec3(c, "position", {0, 5, -10}));
            o.transform().set_rotation(Quaternion::euler(vec3(c, "rotation", {20, 0, 0})));
            cam.set_field_of_view(c.value("fov", 60.0f));
            // The camera's own background serves as the fallback, so an absent key leaves it
            // unchanged.
            cam.set_background(color(c, "background", cam.background()));
            ++made;
        }
        if (j.contains("light")) {
            const auto& l = j["light"];
            Object& o = world.create_object(l.value("name", "Light"));
            auto& light = o.add_component<Light>();
            o.transform().set_rotation(Quaternion::euler(vec3(l, "rotation", {50, -30, 0})));
            light.color = color(l, "color", Color::white());
            light.intensity = l.value("intensity", 1.0f);
            ++made;
        }
        // Without a RenderSystem in the world the ambient value is neither parsed nor applied.
        if (j.contains("ambient"))
            if (RenderSystem* rs = world.find_service<RenderSystem>()) rs->ambient = color(j, "ambient", rs->ambient);
        // value() returns a copy, which the range-for keeps alive until the loop ends, so d stays
        // valid throughout.
        for (const auto& d : j.value("objects", nlohmann::json::array())) {
            // Settles the look in layers: PaletteEntry defaults, then the entry for "kind", then
            // the explicit fields. "kind" must come before "primitive" because it replaces the
            // whole entry. Both names are checked before create_object(), so an unknown one adds
            // no object for this item.
            PaletteEntry look;
            if (d.contains("kind")) {
                PaletteKind kind;
                if (!parse_palette_kind(d["kind"].get<std::string>(), kind))
                    throw std::runtime_error("unknown kind " + d["kind"].get<std::string>());
                look = Palette::shared().entry(kind);
            }
            if (d.contains("primitive") && !parse_primitive(d["primitive"].get<std::string>(), look.primitive))
                throw std::runtime_error("unknown primitive " + d["primitive"].get<std::string>());
            Object& o = world.create_object(d.value("name", "Object"));
            o.transform().set_position(vec3(d, "position", Vector3::zero()));
            o.transform().set_rotation(Quaternion::euler(vec3(d, "rotation", Vector3::zero())));
            o.transform().set_local_scale(vec3(d, "scale", look.scale));
            // Each object gets a material of its own, so its colour and alpha do not affect other
            // objects with the same shader.
            auto material = std::make_shared<Material>(d.value("shader", std::string("Lit")), o.name());
            Color c = color(d, "color", look.color);
            material->set_color(c);
            if (d.contains("alpha")) material->set_float("_Alpha", d["alpha"].get<float>());
            auto& r = o.add_component<MeshRenderer>();
            r.set_mesh(primitive(look.primitive));
            r.set_shared_material(std::move(material));
            ++made;
        }
        return made;
    } catch (const std::exception& e) {
        log::error(std::string("[Render] Bad stand-in scene: ") + e.what());
        return -1;
    }
}

int load_stand_in_scene(World& world, const std::filesystem::path& path) {
    const std::optional<std::string> text = files::try_read(path);
    if (!text) {
        log::error("[Render] Cannot read stand-in scene " + path.string());
        return -1;
    }
    return build_stand_in_scene(world, *text);
}

}  // namespace engine
