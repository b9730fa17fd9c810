/*
 * Turns JSON and asset bytes into the render module's components, values and resources. The
 * describe() functions bind file keys to fields and setters, register_render_types() puts the
 * component and enum names into the registry, and add_render_resource_types() ties file suffixes
 * to loaders. The compile() functions read a value once and return a small function that assigns
 * the finished result to each object built. The readers share a LoadContext, whose field path they
 * extend on the way down and restore on the way up, so that an error names the key it came from.
 */
#include "engine/render/render_types.h"

#include "engine/render/camera.h"
#include "engine/render/camera_shake.h"
#include "engine/render/effect_renderers.h"
#include "engine/render/image_io.h"
#include "engine/render/mesh_io.h"
#include "engine/render/palette_look.h"
#include "engine/render/primitives.h"
#include "engine/render/render_settings.h"
#include "engine/render/renderer.h"

namespace engine {
namespace {

// The last part of a slash path ("Level/Crate" -> "Crate").
std::string last_part(std::string_view path) {
    // A path without a slash comes back whole, and one that ends in a slash gives an empty string.
    const std::size_t slash = path.rfind('/');
    return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

template <class R>
std::shared_ptr<R> read_typed_resource(const Json& v, LoadContext& c) {
    // The cast is not checked at run time. It relies on resource_matches<R>, built for the same R,
    // to turn down resources of another type.
    return std::static_pointer_cast<R>(fields::read_resource(v, c, &fields::resource_matches<R>));
}

// Sets each listed property on the material, through the setter for the kind its shader declares.
// The material must already have its final shader, since names and kinds are looked up there.
void read_properties(const Json& v, LoadContext& c, Material& m) {
    if (!v.is_object()) fields::fail_type(v, c, "an object of shader properties");
    // Kept because the loop overwrites c.field. From "properties", the key "_Color" gives
    // "properties._Color", and the next key must start again from "properties".
    const std::string field = c.field;
    for (const auto& [name, value] : v.items()) {
        c.field = field + "." + name;
        // The shader's defaults declare its properties and their kinds.
        const ShaderProperties::Entry* declared = m.shader()->defaults().find(name);
        if (!declared) c.fail("shader '" + m.shader()->name() + "' has no property '" + name + "'");
        // The declared kind picks the reader, not the look of the JSON value, so a number given
        // for a colour property goes to read_color(). This also relies on c.fail() not returning,
        // as a null entry would be dereferenced here.
        switch (declared->kind()) {
            case ShaderProperties::Kind::Float: m.set_float(name, fields::read_float(value, c)); break;
            case ShaderProperties::Kind::Vector: m.set_vector(name, fields::read_vector4(value, c)); break;
            case ShaderProperties::Kind::Color: m.set_color(name, fields::read_color(value, c)); break;
            case ShaderProperties::Kind::Texture:
                m.set_texture(name, read_typed_resource<TextureResource>(value, c)->get());
                break;
            case ShaderProperties::Kind::Matrix: c.fail("matrix properties cannot be set from files");
        }
    }
    c.field = field;
}

// Turns the parser's exception into a LoadError that carries the file's display name, which the
// parser does not know.
Json parse_json(const ResourceSource& source) {
    try {
        return Json::parse(source.bytes);
    } catch (const Json::parse_error& e) {
        throw LoadError(source.display_file, "", "", std::string("invalid JSON: ") + e.what());
    }
}

// Shared by the mesh formats, which differ only in the parse function passed in. The parser
// reports bad input by returning null, and that becomes a LoadError here. A source named
// "props/Crate" gives a mesh named "Crate".
std::shared_ptr<Resource> load_mesh(const ResourceSource& source, MeshPtr (*parse)(std::string_view, std::string)) {
    MeshPtr mesh = parse(source.bytes, last_part(source.name));
    if (!mesh) throw LoadError(source.display_file, "", "", "not a valid mesh");
    return std::make_shared<MeshResource>(std::move(mesh));
}

std::shared_ptr<Resource> load_texture(const ResourceSource& source) {
    std::string error;
    std::optional<Image> image = decode_image(source.bytes, &error);
    if (!image) throw LoadError(source.display_file, "", "", "not a readable image: " + error);
    return std::make_shared<TextureResource>(Texture::from_image(*image, last_part(source.name)));
}

}  // namespace

// Works in a fixed order whatever the order of the keys: first the base, then the shader, then the
// rest. Properties have to come last because read_properties() checks them against the shader
// chosen here. On success c.field is put back as the caller left it; on failure it stays at the
// key at fault.
MaterialPtr read_material(const Json& v, LoadContext& c, const std::string& default_name) {
    if (!v.is_object()) fields::fail_type(v, c, "a material (a resource name or an object)");
    const std::string field = c.field;
    // Inside a field "materials", the key "shader" gives "materials.shader"; at the top of a
    // material file the field is empty and the path is just "shader".
    auto at = [&](std::string_view key) {
        c.field = field.empty() ? std::string(key) : field + "." + std::string(key);
    };
    MaterialPtr m;
    if (auto base = v.find("base"); base != v.end()) {
        at("base");
        // Copies the base material, so the changes below stay out of the resource that others
        // share. The copy takes the default name rather than the base's, and a "name" key can
        // still replace it.
        m = std::make_shared<Material>(*read_typed_resource<MaterialResource>(*base, c)->get());
        m->set_name(default_name);
    }
    if (auto shader_name = v.find("shader"); shader_name != v.end()) {
        at("shader");
        const std::string name = fields::read_string(*shader_name, c);
        ShaderPtr shader = shaders().find(name);
        if (!shader) c.fail("no shader named '" + name + "'");
        // With a base, the shader is switched on the copy; without one, it starts a new material.
        if (m) m->set_shader(std::move(shader));
        else m = std::make_shared<Material>(std::move(shader), default_name);
    }
    if (!m) {
        c.field = field;
        c.fail("a material needs a \"shader\" or a \"base\"");
    }
    for (const auto& [key, value] : v.items()) {
        // Keys that start with two slashes are skipped, which lets a file carry remarks. Any other
        // key not handled below is an error, so a misspelt "render_que" stops the load instead of
        // being ignored.
        if (key == "base" || key == "shader" || key.starts_with("//")) continue;
        at(key);
        if (key == "name") m->set_name(fields::read_string(value, c));
        else if (key == "render_queue") m->set_render_queue(static_cast<int>(fields::read_integer(value, c, 0, 10000)));
        else if (key == "properties") read_properties(value, c, *m);
        else c.fail("unknown key");
    }
    c.field = field;
    return m;
}

// Looks the mesh up while the file loads, so a bad name fails there and not when an object is
// built. A JSON null leaves the pointer empty, and the returned function then clears the field.
Assign<MeshPtr> FieldReader<MeshPtr>::compile(const Json& v, LoadContext& c) {
    MeshPtr mesh;
    if (!v.is_null()) {
        const std::string name = fields::read_string(v, c);
        PrimitiveType type{};
        // Primitive names are tried first, so a mesh resource with the same name as a primitive
        // cannot be reached from this field.
        if (parse_primitive(name, type)) {
            mesh = primitive(type);
        } else {
            auto r = c.resources.load_matching(name, &fields::resource_matches<MeshResource>,
                                               Resources::BrokenFiles::Throw);
            if (!r) c.fail("no primitive or mesh resource named '" + name + "'");
            mesh = std::static_pointer_cast<MeshResource>(r)->get();
        }
    }
    // Captures the shared pointer, so objects built from this entry use one mesh and keep it
    // alive.
    return [mesh](MeshPtr& out, Instantiation&) { out = mesh; };
}

// A string names a material resource; anything else but null goes to read_material(), which
// rejects what is not an object. A material written in place on "Level/Crate" is called "Crate"
// unless it names itself. It is made here, outside the returned function, which is why the objects
// built from it share it.
Assign<MaterialPtr> FieldReader<MaterialPtr>::compile(const Json& v, LoadContext& c) {
    MaterialPtr m;
    if (v.is_string()) m = read_typed_resource<MaterialResource>(v, c)->get();
    else if (!v.is_null()) m = read_material(v, c, last_part(c.object_path));
    return [m](MaterialPtr& out, Instantiation&) { out = m; };
}

// Accepts a single number or an array of exactly two, so [1, 2, 3] is a type error. The range is
// captured by value; no random number is drawn here.
Assign<RandomRange> FieldReader<RandomRange>::compile(const Json& v, LoadContext& c) {
    RandomRange range;
    if (v.is_number()) range = RandomRange(fields::read_float(v, c));
    else if (v.is_array() && v.size() == 2)
        range = RandomRange(fields::read_float(v[0], c), fields::read_float(v[1], c));
    else fields::fail_type(v, c, "a number or [min, max]");
    return [range](RandomRange& out, Instantiation&) { out = range; };
}

// Binds the keys to setters instead of fields, so values from a file pass through the same code as
// values set by a program.
void Camera::describe(TypeBuilder<Camera>& t) {
    t.property("orthographic", &Camera::set_orthographic)
        .property("field_of_view", &Camera::set_field_of_view)
        .property("orthographic_size", &Camera::set_orthographic_size)
        .property("near_clip", &Camera::set_near_clip)
        .property("far_clip", &Camera::set_far_clip)
        .property("viewport_rect", &Camera::set_viewport_rect)
        .property("depth", &Camera::set_depth)
        .property("clear_mode", &Camera::set_clear_mode)
        .property("background", &Camera::set_background)
        .property("culling_mask", &Camera::set_culling_mask);
}

void Light::describe(TypeBuilder<Light>& t) { t.field("color", &Light::color).field("intensity", &Light::intensity); }

// The "materials" key goes through set_shared_materials(), which also resets the per-slot instance
// flags. Binding the vector directly would leave those flags out of step.
void Renderer::describe(TypeBuilder<Renderer>& t) {
    t.property("materials", &Renderer::set_shared_materials).property("sorting_order", &Renderer::set_sorting_order);
}

void MeshRenderer::describe(TypeBuilder<MeshRenderer>& t) {
    // Brings in the keys that Renderer describes, "materials" and "sorting_order". A renderer type
    // that leaves this call out would not take them from a file.
    t.base<Renderer>().property("mesh", &MeshRenderer::set_mesh);
}

namespace {

// Lines and trails draw ribbons of one shape.
template <class R>
void describe_ribbon(TypeBuilder<R>& t) {
    // Works on any type with these three members. Renaming one in only one of the ribbon renderers
    // breaks the build here.
    t.field("width_multiplier", &R::width_multiplier)
        .field("width_curve", &R::width_curve)
        .field("color_gradient", &R::color_gradient);
}

}  // namespace

void LineRenderer::describe(TypeBuilder<LineRenderer>& t) {
    t.base<Renderer>()
        .field("positions", &LineRenderer::positions)
        .field("use_world_space", &LineRenderer::use_world_space)
        .field("loop", &LineRenderer::loop);
    describe_ribbon(t);
}

void TrailRenderer::describe(TypeBuilder<TrailRenderer>& t) {
    t.base<Renderer>()
        .field("lifetime", &TrailRenderer::lifetime)
        .field("min_vertex_distance", &TrailRenderer::min_vertex_distance)
        .field("emitting", &TrailRenderer::emitting);
    describe_ribbon(t);
}

void ParticleBurst::describe(TypeBuilder<ParticleBurst>& t) {
    t.field("time", &ParticleBurst::time)
        .field("count", &ParticleBurst::count)
        .field("cycles", &ParticleBurst::cycles)
        .field("interval", &ParticleBurst::interval);
}

// Describes a plain value, not a component: it is read under the "settings" key of a
// ParticleSystem and has no entry of its own in register_render_types().
void ParticleSettings::describe(TypeBuilder<ParticleSettings>& t) {
    using S = ParticleSettings;
    t.field("duration", &S::duration)
        .field("looping", &S::looping)
        .field("start_delay", &S::start_delay)
        .field("start_lifetime", &S::start_lifetime)
        .field("start_speed", &S::start_speed)
        .field("start_size", &S::start_size)
        .field("start_color", &S::start_color)
        .field("start_color_max", &S::start_color_max)
        .field("gravity_modifier", &S::gravity_modifier)
        .field("simulation_speed", &S::simulation_speed)
        .field("world_space", &S::world_space)
        .field("max_particles", &S::max_particles)
        .field("rate_over_time", &S::rate_over_time)
        .field("bursts", &S::bursts)
        .field("shape", &S::shape)
        .field("radius", &S::radius)
        .field("angle", &S::angle)
        .field("size_over_lifetime", &S::size_over_lifetime)
        .field("color_over_lifetime", &S::color_over_lifetime);
}

void ParticleSystem::describe(TypeBuilder<ParticleSystem>& t) {
    // The settings are handed over as one whole struct through set_settings(), while play_on_awake
    // is written straight to its field.
    t.base<Renderer>()
        .field("play_on_awake", &ParticleSystem::play_on_awake)
        .property("settings", &ParticleSystem::set_settings);
}

void RenderSettings::describe(TypeBuilder<RenderSettings>& t) { t.field("ambient", &RenderSettings::ambient); }

void PaletteLook::describe(TypeBuilder<PaletteLook>& t) { t.field("kind", &PaletteLook::kind); }

// The strings are the spellings used in files, so changing one breaks the files that use it, even
// though the C++ code still builds.
void register_render_types(TypeRegistry& r) {
    r.add_enum<ClearMode>(
        "ClearMode",
        {{"Color", ClearMode::Color}, {"DepthOnly", ClearMode::DepthOnly}, {"Nothing", ClearMode::Nothing}});
    r.add_enum<EmitterShape>(
        "EmitterShape",
        {{"Point", EmitterShape::Point}, {"Sphere", EmitterShape::Sphere}, {"Cone", EmitterShape::Cone}});
    // The palette file's names.
    r.add_enum<PaletteKind>("PaletteKind", {{"hero", PaletteKind::Hero},
                                            {"ally", PaletteKind::Ally},
                                            {"monster", PaletteKind::Monster},
                                            {"elite", PaletteKind::Elite},
                                            {"boss", PaletteKind::Boss},
                                            {"pickup", PaletteKind::Pickup},
                                            {"obstacle", PaletteKind::Obstacle},
                                            {"floor", PaletteKind::Floor}});

    r.add_component<Camera>("Camera");
    r.add_component<CameraShaker>("CameraShaker");
    r.add_component<Light>("Light");
    r.add_component<RenderSettings>("RenderSettings");
    // Renderer itself is not registered: collect() is pure virtual, so no object of that type can
    // be made. Its keys arrive through base<Renderer>() in the types below.
    r.add_component<MeshRenderer>("MeshRenderer");
    r.add_component<LineRenderer>("LineRenderer");
    r.add_component<TrailRenderer>("TrailRenderer");
    r.add_component<ParticleSystem>("ParticleSystem");
    r.add_component<PaletteLook>("PaletteLook");
}

// Connects each file suffix to its loader. Several suffixes can share one type name, as both mesh
// formats and the three image formats do.
void add_render_resource_types(Resources& resources) {
    resources.add_type("material", ".material.json", [](const ResourceSource& s) -> std::shared_ptr<Resource> {
        // The context gets the resource set the file belongs to, because a material can itself
        // name a base material and textures that must be found during this load. The empty
        // starting field makes error paths begin at the file's top-level keys.
        LoadContext context(s.display_file, TypeRegistry::global(), s.resources);
        return std::make_shared<MaterialResource>(read_material(parse_json(s), context, last_part(s.name)));
    });
    resources.add_type("mesh", ".mesh.json", [](const ResourceSource& s) { return load_mesh(s, &parse_mesh_json); });
    resources.add_type("mesh", ".obj", [](const ResourceSource& s) { return load_mesh(s, &parse_obj); });
    for (const char* suffix : {".png", ".jpg", ".tga"}) resources.add_type("texture", suffix, load_texture);
}

}  // namespace engine
