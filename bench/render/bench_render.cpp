// Drawing a crowd on the GL renderer: the lit arena of the game's fights with
// N characters built as the monster templates build them (capsule body, belt,
// head, eyes, hands, claw, blob shadow), in a hidden 1280 x 720 window. Each
// frame is finished before the next starts, so the rasterizer's threads count
// as they do at the buffer swap of play. The empty arena (0 characters) is the
// baseline of the same run; a loaded machine moves both.
//
// Run with SDL_VIDEODRIVER=offscreen (the default here) for the software
// renderer: build/bin/bench_render
#define GL_GLEXT_PROTOTYPES 1
#include <GL/glcorearb.h>
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdlib>
#include <memory>

#include "engine/render/camera.h"
#include "engine/render/gl_device.h"
#include "engine/render/gl_window.h"
#include "engine/render/primitives.h"
#include "engine/render/render_system.h"
#include "engine/render/renderer.h"
#include "engine/scene/object.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"

namespace {

using engine::Color;
using engine::PrimitiveType;
using engine::Vector3;

// One window and device for the whole run (a GL context per benchmark would
// time the driver's start-up too).
struct Gl {
    Gl() {
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        window = std::make_unique<engine::GlWindow>(engine::GlWindowOptions{"bench", 1280, 720, true, false, false});
        device = std::make_unique<engine::GlDevice>();
    }
    std::unique_ptr<engine::GlWindow> window;
    std::unique_ptr<engine::GlDevice> device;
};

Gl& gl() {
    static Gl instance;
    return instance;
}

class Arena {
public:
    explicit Arena(int characters) : render_(engine::install_render_system(world_, gl().device.get())) {
        render_.set_screen_size(1280, 720);
        engine::Object& camera = world_.create_object("Main Camera");
        auto& c = camera.add_component<engine::Camera>();
        c.set_field_of_view(55);
        c.set_background(Color(0.106f, 0.149f, 0.192f, 1));
        camera.transform().set_position({-7.07f, 9.64f, -11.07f});
        camera.transform().set_rotation(engine::Quaternion::euler(40, 45, 0));
        engine::Object& light = world_.create_object("Light");
        light.add_component<engine::Light>().intensity = 1.05f;
        light.transform().set_rotation(engine::Quaternion::euler(50, -30, 0));

        part(nullptr, "Floor", PrimitiveType::Box, {0, -0.1f, 0}, {30, 0.2f, 30}, Color(0.73f, 0.75f, 0.77f, 1));
        for (int x = -2; x <= 2; ++x)
            for (int z = -2; z <= 2; ++z)
                part(nullptr, "Tile", PrimitiveType::Plane, {x * 6.0f, 0.005f, z * 6.0f}, {0.58f, 1, 0.58f},
                     Color(0.78f, 0.8f, 0.82f, 1));
        for (const float side : {-15.0f, 15.0f}) {
            part(nullptr, "Wall", PrimitiveType::Box, {side, 1.5f, 0}, {1, 3, 30}, Color(0.4f, 0.45f, 0.5f, 1));
            part(nullptr, "Wall", PrimitiveType::Box, {0, 1.5f, side}, {30, 3, 1}, Color(0.4f, 0.45f, 0.5f, 1));
        }
        // A ring around the middle, as the crowd run spawns them.
        for (int i = 0; i < characters; ++i) {
            const float a = 2.0f * engine::kPi * static_cast<float>(i) / static_cast<float>(characters);
            character({5.0f * std::sin(a), 0, 5.0f * std::cos(a)});
        }
    }

    void frame() {
        world_.step(1.0f / 60.0f);
        gl().window->swap();
        glFinish();
    }
    std::size_t draws_per_frame() const { return draws_; }

private:
    engine::Transform& part(engine::Transform* parent, const char* name, PrimitiveType mesh, Vector3 at, Vector3 scale,
                            Color color, const char* shader = "Lit", float alpha = 1) {
        engine::Object& o = world_.create_object(name);
        if (parent) o.transform().set_parent(parent, false);
        o.transform().set_local_position(at);
        o.transform().set_local_scale(scale);
        auto& r = o.add_component<engine::MeshRenderer>();
        r.set_mesh(engine::primitive(mesh));
        r.set_shared_material(std::make_shared<engine::Material>(shader, name));
        // Each character part owns its material, as hit flashes make them in play.
        r.material()->set_color(color);
        if (alpha < 1) r.material()->set_float("_Alpha", alpha);
        ++draws_;
        return o.transform();
    }

    void character(Vector3 at) {
        engine::Object& root = world_.create_object("Ghoul");
        root.transform().set_position(at);
        engine::Transform* t = &root.transform();
        const Color red(0.86f, 0.18f, 0.11f, 1), orange(0.79f, 0.44f, 0.12f, 1);
        part(t, "Body", PrimitiveType::Capsule, {0, 0.85f, 0}, {0.8f, 0.55f, 0.7f}, red);
        part(t, "Belt", PrimitiveType::Cylinder, {0, 0.8f, 0}, {0.84f, 0.12f, 0.74f}, orange);
        engine::Transform& head =
            part(t, "Head", PrimitiveType::Sphere, {0, 1.62f, 0.02f}, {0.5f, 0.5f, 0.5f}, Color(0.93f, 0.44f, 0.38f, 1));
        part(&head, "Eyes", PrimitiveType::Box, {0, 0.08f, 0.42f}, {0.7f, 0.16f, 0.2f}, Color(0.1f, 0.15f, 0.19f, 1));
        for (const float side : {-0.5f, 0.5f}) {
            engine::Transform& hand = part(t, "Hand", PrimitiveType::Sphere, {side, 0.95f, 0.2f}, {0.2f, 0.2f, 0.2f}, red);
            if (side > 0) part(&hand, "Claw", PrimitiveType::Box, {0, 0, 0.15f}, {0.18f, 0.18f, 0.35f}, orange);
        }
        part(t, "Shadow", PrimitiveType::Cylinder, {0, 0.02f, 0}, {1.1f, 0.01f, 1.1f}, Color::black(),
             "Lit/Transparent", 0.35f);
    }

    engine::World world_;
    engine::RenderSystem& render_;
    std::size_t draws_ = 0;
};

void BM_DrawArenaWithCharacters(benchmark::State& state) {
    Arena arena(static_cast<int>(state.range(0)));
    arena.frame();  // shaders compile and meshes upload on the first frame
    for (auto _ : state) arena.frame();
    state.counters["frames_per_second"] = benchmark::Counter(static_cast<double>(state.iterations()),
                                                             benchmark::Counter::kIsRate);
    state.counters["draws"] = static_cast<double>(arena.draws_per_frame());
}
// 0: the empty arena, the baseline.
BENCHMARK(BM_DrawArenaWithCharacters)->Arg(0)->Arg(50)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3.0);

}  // namespace
