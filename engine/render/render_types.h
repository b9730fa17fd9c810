#pragma once
// The render module's components, value types and resources for templates and
// scenes.
//
// Components: Camera, Light, MeshRenderer, LineRenderer, TrailRenderer,
// ParticleSystem, CameraShaker, RenderSettings and PaletteLook. Effects derived
// from ImageEffectComponent declare it with t.base<ImageEffectComponent>().
//
// Value types:
// - a mesh (MeshRenderer "mesh"): a primitive name ("box", "cube", "sphere",
//   "capsule", "cylinder", "plane", "quad"), the name of a mesh resource, or null;
// - a material (Renderer "materials" holds a list): the name of a material
//   resource, or a material written in place:
//     {"shader": "Lit/Transparent", "name": "Glass", "render_queue": 3000,
//      "properties": {"_Color": "#5DADE2", "_Alpha": 0.45, "_MainTex": "textures/Crate"}}
//   or {"base": "materials/Stone", "properties": {...}} for a copy of a material
//   resource with changes. Property names must be declared by the shader, which
//   gives their kind: a number, a vector [x, y, z, w], a colour, or a texture
//   resource name. The name defaults to the object's.
//   A material is made once, when the file loads: every renderer built from that
//   entry (or naming that resource) shares it until Renderer::material() gives a
//   renderer its own copy;
// - a random range (particle settings): a number, or [min, max].
//
// Resources (added by install_render_system): materials (.material.json, the
// in-place form above), meshes (.mesh.json, .obj; see mesh_io.h) and textures
// (.png, .jpg, .tga).
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/particle_simulation.h"
#include "engine/scene/resources.h"
#include "engine/scene/type_registry.h"

namespace engine {

// A resource that holds one mesh, material or texture, shared with its users.
template <class T>
class RenderResource final : public Resource {
public:
    explicit RenderResource(std::shared_ptr<T> value) : value_(std::move(value)) {}
    const std::shared_ptr<T>& get() const { return value_; }

private:
    std::shared_ptr<T> value_;
};

using MeshResource = RenderResource<Mesh>;
using MaterialResource = RenderResource<Material>;
using TextureResource = RenderResource<Texture>;

template <>
struct FieldReader<MeshPtr> {
    static Assign<MeshPtr> compile(const Json& value, LoadContext& context);
};

template <>
struct FieldReader<MaterialPtr> {
    static Assign<MaterialPtr> compile(const Json& value, LoadContext& context);
};

template <>
struct FieldReader<RandomRange> {
    static Assign<RandomRange> compile(const Json& value, LoadContext& context);
};

// A material from its in-place JSON form (see above); throws LoadError through
// `context`. `default_name` names it when the JSON does not.
MaterialPtr read_material(const Json& value, LoadContext& context, const std::string& default_name);

// Registers the components and enumerations (once; later calls change nothing).
void register_render_types(TypeRegistry& registry);
// Adds the material, mesh and texture resource types.
void add_render_resource_types(Resources& resources);

}  // namespace engine
