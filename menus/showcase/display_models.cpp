#include "menus/showcase/display_models.h"

#include <functional>
#include <memory>

#include "client/core/client.h"
#include "client/data/hero_data.h"
#include "client/data/mod_hero.h"
#include "engine/animation/animator.h"
#include "engine/base/log.h"
#include "engine/math/color.h"
#include "engine/render/material.h"
#include "engine/render/primitives.h"
#include "engine/render/renderer.h"
#include "engine/scene/object.h"
#include "engine/scene/resources.h"
#include "engine/scene/template.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"
#include "level/motion/motion_components.h"

namespace UI::DisplayModels {
namespace {

engine::Object* FromTemplate(engine::World& world, const std::string& path) {
    if (!engine::is_valid_resource_path(path)) return nullptr;
    const std::shared_ptr<engine::Template> source = world.resources().load<engine::Template>(path);
    if (!source) return nullptr;
    engine::InstantiateOptions at;
    at.position = engine::Vector3{0, 0, 0};
    at.rotation = engine::Quaternion::identity();
    return &world.instantiate(*source, at);
}

// One lit primitive part of a stand-in model.
void Part(engine::World& world, engine::Object& parent, engine::PrimitiveType shape, engine::Vector3 at,
          engine::Vector3 size, engine::Color color, engine::Vector3 angles = {}) {
    engine::Object& o = world.create_object("Part", &parent.transform());
    o.transform().set_local_position(at);
    o.transform().set_local_euler_angles(angles);
    o.transform().set_local_scale(size);
    auto& r = o.add_component<engine::MeshRenderer>();
    r.set_mesh(engine::primitive(shape));
    auto material = std::make_shared<engine::Material>("Lit", "Display");
    material->set_color(color);
    r.set_shared_material(std::move(material));
}

engine::Color Darker(engine::Color c, float f) { return {c.r * f, c.g * f, c.b * f, 1}; }

// A colour of its own for each name, so different items look different.
engine::Color Tint(const std::string& name) {
    const std::size_t h = std::hash<std::string>{}(name);
    const float r = 0.5f + 0.45f * float(h & 0xff) / 255.0f;
    const float g = 0.5f + 0.45f * float((h >> 8) & 0xff) / 255.0f;
    const float b = 0.5f + 0.45f * float((h >> 16) & 0xff) / 255.0f;
    return {r, g, b, 1};
}

// A gun of boxes and a barrel, about 1.2 long along +X. The body is the first
// renderer (the part the shop turns); the other parts hang below it, their
// places and sizes divided by the body's scale so they keep their own.
engine::Object& StandInGun(engine::World& world, const std::string& name) {
    engine::Object& root = world.create_object(name);
    const engine::Vector3 body{0.7f, 0.2f, 0.16f};
    const engine::Color metal{0.38f, 0.4f, 0.45f, 1};
    const engine::Color tint = Tint(name);
    Part(world, root, engine::PrimitiveType::Box, {0, 0, 0}, body, tint);
    engine::Object& b = root.transform().child(0).object();
    auto part = [&](engine::PrimitiveType shape, engine::Vector3 at, engine::Vector3 size, engine::Color c,
                    engine::Vector3 angles = {}) {
        Part(world, b, shape, {at.x / body.x, at.y / body.y, at.z / body.z},
             {size.x / body.x, size.y / body.y, size.z / body.z}, c, angles);
    };
    // The barrel: a cylinder along +Y turned onto +X, so its length is its y size over the body's x.
    Part(world, b, engine::PrimitiveType::Cylinder, {0.55f / body.x, 0.04f / body.y, 0},
         {0.07f / body.y, 0.25f / body.x, 0.07f / body.z}, metal, {0, 0, 90});
    part(engine::PrimitiveType::Box, {-0.2f, -0.2f, 0}, {0.14f, 0.3f, 0.12f}, metal);
    part(engine::PrimitiveType::Box, {0.1f, -0.18f, 0}, {0.12f, 0.24f, 0.1f}, Darker(tint, 0.7f));
    part(engine::PrimitiveType::Box, {-0.45f, 0.02f, 0}, {0.25f, 0.14f, 0.12f}, Darker(tint, 0.8f));
    return root;
}

// A round charge with a cap: grenades, mines and turrets alike.
engine::Object& StandInCharge(engine::World& world, const std::string& name) {
    engine::Object& root = world.create_object(name);
    const engine::Color tint = Tint(name);
    Part(world, root, engine::PrimitiveType::Sphere, {0, 0.25f, 0}, {0.45f, 0.45f, 0.45f}, tint);
    Part(world, root, engine::PrimitiveType::Cylinder, {0, 0.5f, 0}, {0.15f, 0.06f, 0.15f}, {0.2f, 0.2f, 0.2f, 1});
    return root;
}

// A hammer-like rod with a head.
engine::Object& StandInMagic(engine::World& world, const std::string& name) {
    engine::Object& root = world.create_object(name);
    engine::Object& body = world.create_object("Body", &root.transform());
    const engine::Color tint = Tint(name);
    Part(world, body, engine::PrimitiveType::Cylinder, {0, 0, 0}, {0.08f, 0.4f, 0.08f}, {0.45f, 0.3f, 0.2f, 1});
    Part(world, body, engine::PrimitiveType::Box, {0, 0.45f, 0}, {0.45f, 0.22f, 0.22f}, tint);
    return root;
}

}  // namespace

engine::Object* GetHeroNPC(engine::World& world, const GameClient::HeroData& hero) {
    const std::string path = hero.TemplatePath();
    std::shared_ptr<const engine::Template> source;
    if (const GameClient::ModHero* heroes = GameClient::Client::Hero()) source = heroes->GetPreLoadGameObject(path);
    if (!source && engine::is_valid_resource_path(path)) source = world.resources().load<engine::Template>(path);
    if (!source) {
        engine::log::error("[Game] " + path + " Can Not Found !");
        return nullptr;
    }
    engine::InstantiateOptions at;
    at.position = engine::Vector3{0, 0, 0};
    at.rotation = engine::Quaternion::identity();
    engine::Object& model = world.instantiate(*source, at);
    // A model only: everything but its transform, renderers and animator stands still.
    for (std::size_t i = 0; i < model.component_count(); ++i) {
        engine::Component& c = model.component(i);
        if (dynamic_cast<engine::Renderer*>(&c) || dynamic_cast<engine::Animator*>(&c)) continue;
        if (&c == &model.transform()) continue;
        c.set_enabled(false);
    }
    return &model;
}

engine::Object* GetMainWeapon(engine::World& world, const std::string& name) {
    if (engine::Object* o = FromTemplate(world, "Weapon/" + name)) return o;
    return &StandInGun(world, name);
}

engine::Object* GetDisplaySubWeapon(engine::World& world, const std::string& name) {
    if (name.empty()) return nullptr;
    if (engine::Object* o = FromTemplate(world, "SubWeapon/" + name)) return o;
    return &StandInCharge(world, name);
}

engine::Object* GetDisplayMagicWeapon(engine::World& world, const std::string& name) {
    if (name.empty()) return nullptr;
    if (engine::Object* o = FromTemplate(world, "MagicWeapon/" + name)) return o;
    return &StandInMagic(world, name);
}

void TurnFirstRenderer(engine::Object& model) {
    if (auto* r = model.get_component_in_children<engine::MeshRenderer>(true)) Turn(r->object());
}

void Turn(engine::Object& model) { model.add_component<Games::RotateLoop>().Speed = {0, 30, 0}; }

}  // namespace UI::DisplayModels
