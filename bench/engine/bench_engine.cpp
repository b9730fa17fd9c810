// The scene core's hot paths: update dispatch, routine resumes, pool spawns.
#include "engine/scene/pools.h"
#include "engine/scene/template.h"
#include "engine/scene/type_registry.h"
#include "engine/scene/world.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

// The update hook made public, so that the baseline below can call it directly.
struct Updating : engine::Component {
    void on_update() override = 0;
};
struct Spin : Updating {
    float angle = 0.0f;
    void on_update() override { angle += time().delta_time(); }
};
struct Drift : Updating {
    void on_update() override { transform().translate({0.0f, 0.0f, 0.01f}); }
};
struct Count : Updating {
    int n = 0;
    void on_update() override { ++n; }
};
// Most components have no update at all.
struct Idle : engine::Component {};

void add_updating(engine::World& world, int objects) {
    for (int i = 0; i < objects; ++i) {
        engine::Object& o = world.create_object("O");
        o.add_component<Spin>();
        o.add_component<Idle>();
        o.add_component<Drift>();
        o.add_component<Count>();
    }
}

// Per component update: 10 000 objects with three updating components each;
// one iteration is one frame (30 000 updates, plus the frame's fixed costs).
void BM_UpdateDispatch(benchmark::State& state) {
    engine::World world;
    const int objects = static_cast<int>(state.range(0));
    add_updating(world, objects);
    world.step(1.0f / 60.0f);  // starts
    for (auto _ : state) world.step(1.0f / 60.0f);
    state.SetItemsProcessed(state.iterations() * objects * 3);
    state.counters["ns_per_update"] = benchmark::Counter(static_cast<double>(state.iterations()) * objects * 3,
                                                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_UpdateDispatch)->Arg(10000)->Unit(benchmark::kMicrosecond);

// The baseline of the one above: the same components' updates as a bare loop of
// virtual calls, without the frame around them. The dispatch above should cost at
// most twice this per update.
void BM_UpdateBareLoop(benchmark::State& state) {
    engine::World world;
    const int objects = static_cast<int>(state.range(0));
    add_updating(world, objects);
    world.step(1.0f / 60.0f);
    std::vector<Updating*> all;
    for (std::size_t i = 0; i < world.object_count(); ++i) {
        engine::Object& o = world.object_at(i);
        for (std::size_t k = 0; k < o.component_count(); ++k)
            if (auto* u = dynamic_cast<Updating*>(&o.component(k))) all.push_back(u);
    }
    for (auto _ : state)
        for (Updating* u : all) u->on_update();
    state.SetItemsProcessed(state.iterations() * objects * 3);
    state.counters["ns_per_update"] = benchmark::Counter(static_cast<double>(state.iterations()) * objects * 3,
                                                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_UpdateBareLoop)->Arg(10000)->Unit(benchmark::kMicrosecond);

struct Looper : engine::Component {
    engine::Routine loop() {
        for (;;) co_await engine::next_frame();
    }
};

// Per routine resume: many routines waiting one frame each.
void BM_RoutineResume(benchmark::State& state) {
    engine::World world;
    const int routines = static_cast<int>(state.range(0));
    Looper& owner = world.create_object("R").add_component<Looper>();
    for (int i = 0; i < routines; ++i) owner.start_routine(owner.loop());
    for (auto _ : state) world.step(1.0f / 60.0f);
    state.SetItemsProcessed(state.iterations() * routines);
    state.counters["ns_per_resume"] = benchmark::Counter(static_cast<double>(state.iterations()) * routines,
                                                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_RoutineResume)->Arg(10000)->Unit(benchmark::kMicrosecond);

// A three-object template with two components.
std::shared_ptr<engine::Template> hit_template(engine::World& world) {
    engine::TypeRegistry::global().add_component<Count>("BenchCount");
    return engine::Template::parse(
        R"({"name": "Hit", "components": [{"type": "BenchCount"}],
            "children": [{"name": "A", "components": [{"type": "BenchCount"}]}, {"name": "B"}]})",
        "bench.template.json", engine::TypeRegistry::global(), world.resources());
}

// One spawn and one despawn of a pooled three-object template (reused instance).
void BM_PoolSpawnDespawn(benchmark::State& state) {
    engine::World world;
    auto source = hit_template(world);
    engine::Pool& pool = world.pools().get("Effect");
    pool.despawn(pool.spawn(*source));
    for (auto _ : state) {
        engine::Transform& t = pool.spawn(*source, {1.0f, 0.0f, 0.0f});
        pool.despawn(t);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_PoolSpawnDespawn)->Unit(benchmark::kNanosecond);

// A first spawn: instantiating the template (no reuse possible).
void BM_Instantiate(benchmark::State& state) {
    engine::World world;
    auto source = hit_template(world);
    int n = 0;
    for (auto _ : state) {
        world.instantiate(*source).destroy();
        if (++n % 1000 == 0) world.step(1.0f / 60.0f);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_Instantiate)->Unit(benchmark::kNanosecond);

}  // namespace
