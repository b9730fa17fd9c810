// Render components, meshes and materials written in templates and scenes, drawn
// through the recording device.
#include <gtest/gtest.h>

#include <fstream>

#include "engine/render/camera.h"
#include "engine/render/effect_renderers.h"
#include "engine/render/image_io.h"
#include "engine/render/palette_look.h"
#include "engine/render/recording_device.h"
#include "engine/render/render_system.h"
#include "engine/render/render_types.h"
#include "engine/render/renderer.h"
#include "engine/scene/scenes.h"
#include "engine/scene/template.h"
#include "engine/scene/world.h"
#include "tests/support/test_paths.h"

namespace engine {
namespace {

// Members are built in declaration order: the directory exists before the World that takes its
// path, and both world and device exist before install_render_system binds `render`. Tests write
// resource files first, then load or instantiate them, then step the world to get a recorded
// frame.
class RenderTypesTest : public ::testing::Test {
protected:
    RenderTypesTest() : render(install_render_system(world, &device)) { render.set_screen_size(320, 240); }

    // Parent folders are created as needed, and binary mode stores the text byte for byte. The
    // stream is a temporary that closes at the end of the statement, so the file is complete
    // before anything loads it.
    void write(const std::string& relative, const std::string& text) {
        const auto path = dir.path() / relative;
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary) << text;
    }
    // The name is a path below resources/ without its suffix: "Props/Crate" reads
    // resources/Props/Crate.template.json.
    Object& instantiate(const std::string& name) {
        auto t = world.resources().load_or_throw<Template>(name);
        if (!t) throw std::runtime_error("no template " + name);
        return world.instantiate(*t);
    }
    // Returns the draws of the device's current frame only, so earlier frames do not inflate the
    // counts. The pointers refer to the device's own records; use them before the world steps
    // again, as new draws may move or replace those records.
    std::vector<const RecordingDevice::Draw*> drawn(std::string_view material) const {
        std::vector<const RecordingDevice::Draw*> out;
        for (const auto& d : device.draws())
            if (d.frame == device.frames() && d.material == material) out.push_back(&d);
        return out;
    }

    test::TempDir dir;
    World world{WorldOptions{dir.path()}};
    RecordingDevice device;
    RenderSystem& render;
};

TEST_F(RenderTypesTest, ASceneOfCameraLightAndMeshesRenders) {
    // 2 x 2 pixels with four channels each need exactly 16 bytes.
    Image moss{2, 2, std::vector<std::uint8_t>(16, 90)};
    std::filesystem::create_directories(dir / "resources/textures");
    ASSERT_TRUE(write_png(dir / "resources/textures/Moss.png", moss));
    write("resources/meshes/Rock.mesh.json", R"({"positions": [0, 0, 0, 0, 1, 0, 1, 0, 0], "indices": [0, 1, 2]})");
    write(
        "resources/materials/Stone.material.json",
        R"({"shader": "Lit", "properties": {"_Color": "#808080", "_MainTex": "textures/Moss", "_MainTex_ST": [2, 2, 0, 0]}})");
    // The material is written inline without a name. Both crates in the scene come from this one
    // entry, which is what the sharing checks below rely on.
    write("resources/Props/Crate.template.json", R"({"name": "Crate", "components": [
        {"type": "MeshRenderer", "mesh": "box", "materials": [{"shader": "Lit", "properties": {"_Color": "#AA7744"}}]}]})");
    // The scene covers each way to name an asset: templates, a built-in mesh, a mesh file, a
    // material file, and an inline material based on a file. All of those files must be written
    // before the load.
    write("scenes/Yard.scene.json", R"({"objects": [
        {"name": "Eye", "tag": "MainCamera", "position": [0, 2, -10],
         "components": [{"type": "Camera", "field_of_view": 50, "near_clip": 0.5, "background": "#102030"}]},
        {"name": "Sun", "rotation": [90, 0, 0], "components": [{"type": "Light", "color": "#FF8000", "intensity": 0.5}]},
        {"name": "Settings", "components": [{"type": "RenderSettings", "ambient": "#203040"}]},
        {"template": "Props/Crate", "name": "Crate A", "position": [-2, 0, 0]},
        {"template": "Props/Crate", "name": "Crate B", "position": [2, 0, 0]},
        {"name": "Rock", "components": [{"type": "MeshRenderer", "mesh": "meshes/Rock", "materials": ["materials/Stone"]}]},
        {"name": "Mossy", "position": [0, 0, 3], "components": [{"type": "MeshRenderer", "mesh": "sphere",
            "materials": [{"base": "materials/Stone", "properties": {"_Color": "#FF0000"}}]}]}
    ]})");
    // Taken before the load, because the scene's RenderSettings component replaces this value.
    const Color ambient_before = render.ambient;
    world.scenes().load("Yard");
    // The step renders the frame that the checks below read back from the device.
    world.step(1.0f / 60);

    Camera* eye = Camera::main(world);
    ASSERT_NE(eye, nullptr);
    EXPECT_EQ(eye->field_of_view(), 50);
    EXPECT_EQ(eye->near_clip(), 0.5f);
    EXPECT_EQ(eye->background().to_hex(), Color::from_hex("#102030")->to_hex());

    // The unnamed inline material goes by the template's name, "Crate", not by the scene names
    // "Crate A" and "Crate B". One search therefore finds both draws.
    const auto crates = drawn("Crate");
    ASSERT_EQ(crates.size(), 2u);
    EXPECT_EQ(crates[0]->mesh_name, "Box");
    EXPECT_EQ(crates[0]->shader, "Lit");
    EXPECT_EQ(crates[0]->resolved.get_color("_Color").to_hex(), "#AA7744FF");
    // The light and the scene's ambient colour reach the shader.
    EXPECT_EQ(crates[0]->resolved.get_color("_LightColor"), Color(1, 128 / 255.0f, 0, 1) * 0.5f);
    // The sun is turned 90 degrees about x, which swings its forward axis from +z to -y, straight
    // down.
    EXPECT_NEAR(crates[0]->resolved.get_vector("_LightDir").y, -1, 1e-5f);
    EXPECT_EQ(crates[0]->resolved.get_color("_Ambient").to_hex(), "#203040FF");

    const auto rock = drawn("Stone");
    ASSERT_EQ(rock.size(), 1u) << "a material resource is named after its file";
    EXPECT_EQ(rock[0]->mesh_name, "Rock");
    EXPECT_EQ(rock[0]->vertex_count, 3u);
    const TexturePtr tex = rock[0]->resolved.get_texture("_MainTex");
    ASSERT_NE(tex, nullptr);
    EXPECT_EQ(tex->name(), "Moss");
    EXPECT_EQ(tex->width(), 2);
    // The first two numbers of _MainTex_ST in the material file arrive as the texture's scale.
    EXPECT_EQ(rock[0]->resolved.get_texture_scale("_MainTex"), Vector2(2, 2));
    // A material built on a resource keeps what it does not change and leaves the resource alone.
    const auto mossy = drawn("Mossy");
    ASSERT_EQ(mossy.size(), 1u);
    EXPECT_EQ(mossy[0]->resolved.get_color("_Color").to_hex(), "#FF0000FF");
    // Compares pointers: the derived material uses the very same texture object, not a second load
    // of the image.
    EXPECT_EQ(mossy[0]->resolved.get_texture("_MainTex"), tex);
    EXPECT_EQ(rock[0]->resolved.get_color("_Color").to_hex(), "#808080FF");

    // Renderers from one entry share its material until one asks for its own.
    auto* a = world.find("Crate A")->get_component<MeshRenderer>();
    auto* b = world.find("Crate B")->get_component<MeshRenderer>();
    EXPECT_EQ(a->shared_material(), b->shared_material());
    // material() gives this renderer a material of its own before the colour changes. Changing
    // shared_material() instead would turn Crate B green as well.
    a->material()->set_color(Color::green());
    // An object made after the change still gets the original material, so the edit did not reach
    // the template's entry either.
    Object& c = instantiate("Props/Crate");
    EXPECT_EQ(c.get_component<MeshRenderer>()->shared_material(), b->shared_material());
    EXPECT_EQ(b->shared_material()->color().to_hex(), "#AA7744FF");
    // Asking for the resource again yields the same material object that the Rock renderer draws
    // with, so a change to it would show in both places.
    EXPECT_EQ(world.resources().load<MaterialResource>("materials/Stone")->get(),
              world.find("Rock")->get_component<MeshRenderer>()->shared_material());

    // Unloading the scene gives the ambient colour back.
    write("scenes/Empty.scene.json", R"({"objects": []})");
    // The new scene has no RenderSettings, and no step runs before the check, so the old ambient
    // colour must be back as soon as load returns.
    world.scenes().load("Empty");
    EXPECT_EQ(render.ambient, ambient_before);
}

TEST_F(RenderTypesTest, PaletteLookGivesTheKindsMeshColourAndScale) {
    // The uneven scale of [2, 1, 1] shows that the kind's scale is combined with the template's
    // own instead of replacing it.
    write("resources/Hero.template.json", R"({"name": "Hero", "scale": [2, 1, 1],
        "components": [{"type": "PaletteLook", "kind": "hero"}]})");
    // PaletteLook is listed before the MeshRenderer here, so it must find a renderer that comes
    // later in the list instead of adding a second one.
    write("resources/HeroCrate.template.json", R"({"name": "HeroCrate", "components": [
        {"type": "PaletteLook", "kind": "hero"}, {"type": "MeshRenderer", "mesh": "box"}]})");
    Object& hero = instantiate("Hero");
    Object& other = instantiate("Hero");
    Object& crate = instantiate("HeroCrate");
    const PaletteEntry& look = Palette::shared().entry(PaletteKind::Hero);
    auto* r = hero.get_component<MeshRenderer>();
    ASSERT_NE(r, nullptr) << "added when the object has none";
    EXPECT_EQ(r->mesh(), primitive(look.primitive));
    EXPECT_EQ(r->shared_material()->color(), look.color);
    EXPECT_EQ(hero.transform().local_scale(), scale(Vector3(2, 1, 1), look.scale));
    // Objects of one kind share a single material, so changing it through shared_material() would
    // recolour all of them.
    EXPECT_EQ(other.get_component<MeshRenderer>()->shared_material(), r->shared_material());
    // A renderer's own mesh stays; it still gets the kind's colour.
    auto* cr = crate.get_component<MeshRenderer>();
    EXPECT_EQ(crate.get_components<MeshRenderer>().size(), 1u);
    EXPECT_EQ(cr->mesh(), primitive(PrimitiveType::Box));
    EXPECT_EQ(cr->shared_material(), r->shared_material());
}

TEST_F(RenderTypesTest, EffectRenderersTakeTheirSettingsFromTemplates) {
    // A random range can be [min, max] or one number: [1, 2] gives a lifetime from 1 to 2, while a
    // speed of 3 sets both ends to 3. With a rate of 0, the burst of four is the only source of
    // particles.
    write("resources/Fx.template.json", R"({"name": "Fx", "components": [
        {"type": "ParticleSystem", "materials": [{"shader": "Particles/Additive"}],
         "settings": {"rate_over_time": 0, "start_lifetime": [1, 2], "start_speed": 3, "start_color_max": "#FF0000",
                      "bursts": [{"time": 0, "count": 4}], "shape": "Sphere", "size_over_lifetime": {"keys": [[0, 1], [1, 0]]}}},
        {"type": "LineRenderer", "positions": [[0, 0, 0], [1, 0, 0]], "loop": true, "width_multiplier": 0.5},
        {"type": "TrailRenderer", "lifetime": 2, "emitting": false}]})");
    Object& fx = instantiate("Fx");
    // Drawing needs a camera. At z = -10 with no rotation it looks along +z, towards the effect at
    // the origin.
    world.create_object("Eye").add_component<Camera>().transform().set_position({0, 0, -10});
    auto* ps = fx.get_component<ParticleSystem>();
    ASSERT_NE(ps, nullptr);
    const ParticleSettings& s = ps->settings();
    EXPECT_EQ(s.start_lifetime.min, 1);
    EXPECT_EQ(s.start_lifetime.max, 2);
    EXPECT_EQ(s.start_speed.min, 3);
    EXPECT_EQ(s.start_speed.max, 3);
    ASSERT_TRUE(s.start_color_max);
    EXPECT_EQ(*s.start_color_max, Color::red());
    EXPECT_EQ(s.shape, EmitterShape::Sphere);
    ASSERT_TRUE(s.size_over_lifetime);
    // The curves are optional: the one named in the template is set, the other stays empty.
    EXPECT_FALSE(s.color_over_lifetime);
    EXPECT_EQ(s.duration, ParticleSettings{}.duration) << "unnamed settings keep their defaults";
    world.step(1.0f / 60);
    // Nothing calls play(), so the system must start by itself, and the burst at time 0 must fire
    // within the first step of 1/60 s.
    EXPECT_EQ(ps->particle_count(), 4u);
    // The whole system is one draw, not one per particle. The line and trail name no material, so
    // they do not count under "Fx".
    EXPECT_EQ(drawn("Fx").size(), 1u);
    auto* line = fx.get_component<LineRenderer>();
    EXPECT_EQ(line->positions.size(), 2u);
    EXPECT_TRUE(line->loop);
    EXPECT_EQ(line->width_multiplier, 0.5f);
    auto* trail = fx.get_component<TrailRenderer>();
    EXPECT_EQ(trail->lifetime, 2);
    EXPECT_FALSE(trail->emitting);
}

TEST_F(RenderTypesTest, BadMeshesAndMaterialsFailTheLoadNamingTheField) {
    // This is valid JSON with a wrong value type, so the fault shows up only when the material
    // itself is read.
    write("resources/materials/Broken.material.json", R"({"shader": "Lit", "properties": {"_Alpha": "high"}})");
    // `field` must equal the reported path exactly, while `problem` need only occur somewhere in
    // the message.
    struct Case {
        const char* what;
        const char* component;
        const char* field;
        const char* problem;
    };
    // Paths start at the component type and add list positions from 0, as in
    // MeshRenderer.materials[0].shader. The broken material resource differs: its fault lies
    // inside its own file, so the path starts at "properties".
    const Case cases[] = {
        {"unknown mesh", R"({"type": "MeshRenderer", "mesh": "Blob"})", "MeshRenderer.mesh",
         "no primitive or mesh resource named 'Blob'"},
        {"mesh not a name", R"({"type": "MeshRenderer", "mesh": 3})", "MeshRenderer.mesh", "expected a string"},
        {"unknown shader", R"({"type": "MeshRenderer", "materials": [{"shader": "Shiny"}]})",
         "MeshRenderer.materials[0].shader", "no shader named 'Shiny'"},
        {"no shader", R"({"type": "MeshRenderer", "materials": [{"name": "x"}]})", "MeshRenderer.materials[0]",
         "needs a \"shader\" or a \"base\""},
        {"undeclared property",
         R"({"type": "MeshRenderer", "materials": [{"shader": "Lit", "properties": {"_Shine": 1}}]})",
         "MeshRenderer.materials[0].properties._Shine", "shader 'Lit' has no property '_Shine'"},
        {"property of the wrong kind",
         R"({"type": "MeshRenderer", "materials": [{"shader": "Lit", "properties": {"_Color": 1}}]})",
         "MeshRenderer.materials[0].properties._Color", "colour"},
        {"missing texture",
         R"({"type": "MeshRenderer", "materials": [{"shader": "Lit", "properties": {"_MainTex": "textures/None"}}]})",
         "MeshRenderer.materials[0].properties._MainTex", "no resource named 'textures/None'"},
        {"unknown material key", R"({"type": "MeshRenderer", "materials": [{"shader": "Lit", "colour": "#FFF"}]})",
         "MeshRenderer.materials[0].colour", "unknown key"},
        {"missing material resource", R"({"type": "MeshRenderer", "materials": ["materials/None"]})",
         "MeshRenderer.materials[0]", "no resource named 'materials/None'"},
        {"broken material resource", R"({"type": "MeshRenderer", "materials": ["materials/Broken"]})",
         "properties._Alpha", "expected a number"},
        {"bad random range", R"({"type": "ParticleSystem", "settings": {"start_size": [1, 2, 3]}})",
         "ParticleSystem.settings.start_size", "a number or [min, max]"},
        {"unknown palette kind", R"({"type": "PaletteLook", "kind": "dragon"})", "PaletteLook.kind",
         "unknown PaletteKind value 'dragon'"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        write("resources/Broken.template.json", std::string(R"({"name": "B", "components": [)") + c.component + "]}");
        // Each case overwrites the same template file, so it gets a new World that holds nothing
        // loaded by an earlier case.
        World fresh{WorldOptions{dir.path()}};
        // Only loading is tested here and no frame is stepped, so no device is passed.
        install_render_system(fresh, nullptr);
        try {
            fresh.resources().load_or_throw<Template>("Broken");
            // ADD_FAILURE records the failure without leaving the loop, so the remaining cases
            // still run. An exception other than LoadError would end the test at once.
            ADD_FAILURE() << "no error";
        } catch (const LoadError& e) {
            EXPECT_EQ(e.field(), c.field) << e.what();
            EXPECT_NE(std::string(e.what()).find(c.problem), std::string::npos) << e.what();
        }
    }
}

}  // namespace
}  // namespace engine
