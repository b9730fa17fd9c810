// Physics and navigation cost of one 1/60 s frame of a level-sized arena: N enemies chase a
// moving hero point. Each enemy is an object with a navigation agent, a capsule collider
// and a component that re-targets the hero twice a second and casts one ray per frame
// toward it (line of sight). Area boxes are triggers. The World runs one fixed step per
// frame. Prints the mean and 99th percentile milliseconds per frame for 50 and 200 enemies.
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <random>
#include <vector>

#include "engine/navigation/nav_mesh_agent.h"
#include "engine/navigation/nav_mesh_source.h"
#include "engine/navigation/navigation.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/scene/world.h"

namespace {

using namespace engine;
using Clock = std::chrono::steady_clock;

constexpr float kFrame = 1.0f / 60.0f;
// Two seconds of play: each chaser re-targets four times before timing starts, so first paths and
// first-use costs stay out of the samples.
constexpr int kWarmupFrames = 120;
constexpr int kMeasuredFrames = 900;
constexpr int kCharacterLayer = 8;
constexpr int kWallLayer = 9;
constexpr float kArena = 60.0f;

Vector3 hero_at(float t) { return {std::cos(t * 0.1f) * 20, 0, std::sin(t * 0.1f) * 20}; }  // 2 m/s round a circle

class Chaser : public Component {
public:
    // The phase staggers re-targeting. Phases 0, 1, 2... spread over the 30-frame period, so 50
    // enemies give one or two new destinations per frame and 200 give six or seven, not a burst
    // every half second.
    explicit Chaser(int phase) : frame_(phase) {}
    std::size_t hits = 0;

protected:
    void on_create() override {
        // on_update uses this pointer unchecked, so the agent must be on the object first; run()
        // adds it before the Chaser.
        agent_ = get_component<NavMeshAgent>();
        physics_ = &Physics::of(world());
    }
    void on_update() override {
        const Vector3 hero = hero_at(time().time());
        if (++frame_ % 30 == 0) agent_->set_destination(hero);
        const Vector3 eye = transform().position() + Vector3{0, 1.5f, 0};
        // The ray has no length limit, so it runs on past the hero point. A hit is a wall, a
        // pillar or a character, and hits counts such rays rather than clear views.
        if (physics_->ray_cast(eye, hero + Vector3{0, 1, 0} - eye, Physics::kUnlimited,
                               layer_bit(kCharacterLayer) | layer_bit(kWallLayer)))
            ++hits;
    }

private:
    int frame_;
    NavMeshAgent* agent_ = nullptr;
    Physics* physics_ = nullptr;
};

// The navigation source and the collider get the same size, so the mesh is built from the shape
// that physics uses.
void block(World& world, Vector3 at, Vector3 size) {
    Object& o = world.create_object("Block");
    o.transform().set_position(at);
    o.set_layer(kWallLayer);
    o.add_component<NavMeshSource>().set_box(size);
    o.add_component<BoxCollider>().set_size(size);
}

struct Result {
    double mean_ms, p99_ms;
    std::size_t polygons, hits;
};

Result run(int enemies) {
    World world;
    world.time().set_fixed_delta_time(kFrame);
    const float h = kArena / 2;
    // 0.2 thick and centred at -0.1, so the floor's top lies at y = 0, the height where enemies
    // are placed.
    block(world, {0, -0.1f, 0}, {kArena, 0.2f, kArena});
    block(world, {0, 1.5f, h}, {kArena, 3, 1});
    block(world, {0, 1.5f, -h}, {kArena, 3, 1});
    block(world, {h, 1.5f, 0}, {1, 3, kArena});
    block(world, {-h, 1.5f, 0}, {1, 3, kArena});
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 3; ++j)
            block(world, {-18.0f + 12.0f * static_cast<float>(i), 1.5f, -12.0f + 12.0f * static_cast<float>(j)},
                  {2, 3, 2});
    for (int i = 0; i < 4; ++i) {  // area boxes
        Object& area = world.create_object("Area");
        // i % 2 picks the side in x and i / 2 the side in z: 0 gives (-15, -15), 3 gives (15, 15).
        // The four 30 x 30 boxes together cover the whole floor.
        area.transform().set_position({(i % 2 ? 1.0f : -1.0f) * kArena / 4, 2, (i / 2 ? 1.0f : -1.0f) * kArena / 4});
        auto& box = area.add_component<BoxCollider>();
        box.set_size({kArena / 2, 4, kArena / 2});
        box.set_trigger(true);
    }
    // The fixed seed repeats the draws on each run. The braces below evaluate left to right, so x
    // is drawn before z.
    std::mt19937 random(7);
    std::uniform_real_distribution<float> spread(-h + 3, h - 3);
    std::vector<Chaser*> chasers;
    for (int i = 0; i < enemies; ++i) {
        Object& enemy = world.create_object("Enemy");
        enemy.set_layer(kCharacterLayer);
        enemy.transform().set_position({spread(random), 0, spread(random)});
        auto& agent = enemy.add_component<NavMeshAgent>();
        agent.set_speed(3.5f + static_cast<float>(i % 5) * 0.3f);
        agent.set_avoidance_priority(30 + i % 40);
        auto& capsule = enemy.add_component<CapsuleCollider>();
        capsule.set_center({0, 1, 0});
        chasers.push_back(&enemy.add_component<Chaser>(i));
    }
    std::vector<double> times;
    for (int frame = 0; frame < kWarmupFrames + kMeasuredFrames; ++frame) {
        const auto start = Clock::now();
        world.step(kFrame);
        // Warm-up frames are stepped but not stored. The clock is read before the vector grows, so
        // its allocation is not timed.
        if (frame >= kWarmupFrames)
            times.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
    }
    std::sort(times.begin(), times.end());
    double sum = 0;
    for (double x : times) sum += x;
    std::size_t hits = 0;
    // The hit total includes the warm-up frames.
    for (const Chaser* c : chasers) hits += c->hits;
    const NavMesh* mesh = Navigation::of(world).mesh();
    // With 900 sorted samples the index is 891, which leaves eight slower frames above it. The
    // mesh is read while the World still lives.
    return {sum / static_cast<double>(times.size()), times[times.size() * 99 / 100], mesh ? mesh->polygon_count() : 0,
            hits};
}

}  // namespace

int main() {
    std::printf("physics + navigation per 1/60 s frame (budget for 50 enemies: 1 ms)\n");
    for (int n : {50, 200}) {
        const Result r = run(n);
        std::printf("%4d enemies: mean %.3f ms, p99 %.3f ms (%zu mesh polygons, %zu ray hits)\n", n, r.mean_ms,
                    r.p99_ms, r.polygons, r.hits);
    }
    return 0;
}
