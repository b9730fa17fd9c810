// The frame cost of the render and UI systems with many idle objects in the scene,
// next to the same scene without them: systems that look their components up from
// the World's kind lists do not pay for objects that have nothing to draw.
#include "engine/render/camera.h"
#include "engine/render/primitives.h"
#include "engine/render/recording_device.h"
#include "engine/render/render_system.h"
#include "engine/render/renderer.h"
#include "engine/scene/object.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_system.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>

namespace {

struct Idle : engine::Component {};

// A camera, a few meshes and a small UI, plus `idle` objects with one idle component.
struct Scene {
    explicit Scene(int idle)
        : render(engine::install_render_system(world, &device)), ui(engine::ui::UISystem::of(world)) {
        render.set_screen_size(320, 240);
        engine::Object& cam = world.create_object("Main Camera");
        cam.add_component<engine::Camera>();
        cam.transform().set_position({0, 0, -10});
        auto material = std::make_shared<engine::Material>("Lit", "box");
        for (int i = 0; i < 8; ++i) {
            engine::Object& o = world.create_object("Box");
            o.transform().set_position({static_cast<float>(i) - 4, 0, 0});
            auto& r = o.add_component<engine::MeshRenderer>();
            r.set_mesh(engine::primitive(engine::PrimitiveType::Box));
            r.set_shared_material(material);
        }
        engine::Object& canvas = world.create_object_with_transform<engine::ui::RectTransform>("Canvas");
        canvas.add_component<engine::ui::Canvas>();
        for (int i = 0; i < 8; ++i) {
            engine::Object& o = world.create_object_with_transform<engine::ui::RectTransform>("Panel",
                                                                                              &canvas.transform());
            engine::ui::rect_transform_of(o)->set_size_delta({100, 40});
            o.add_component<engine::ui::Image>();
        }
        for (int i = 0; i < idle; ++i) world.create_object("Idle").add_component<Idle>();
        world.step(1.0f / 60.0f);
    }
    double frame_seconds() {
        device.reset();
        const auto start = std::chrono::steady_clock::now();
        world.step(1.0f / 60.0f);
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }

    engine::World world;
    engine::RecordingDevice device;
    engine::RenderSystem& render;
    engine::ui::UISystem& ui;
};

// One iteration: a frame of each scene. The counters give both frame times and the
// loaded scene's cost relative to the empty one's (the target is at most 1.10).
void BM_RenderUiIdleObjects(benchmark::State& state) {
    Scene empty(0);
    Scene loaded(static_cast<int>(state.range(0)));
    double empty_seconds = 0;
    double loaded_seconds = 0;
    for (auto _ : state) {
        empty_seconds += empty.frame_seconds();
        loaded_seconds += loaded.frame_seconds();
    }
    const auto n = static_cast<double>(state.iterations());
    state.counters["empty_us"] = empty_seconds / n * 1e6;
    state.counters["loaded_us"] = loaded_seconds / n * 1e6;
    state.counters["ratio"] = loaded_seconds / empty_seconds;
}
BENCHMARK(BM_RenderUiIdleObjects)->Arg(10000)->Unit(benchmark::kMicrosecond);

}  // namespace
