// Physics and navigation cost of one 1/60 s step in a level-sized arena: N enemy agents
// chase a moving hero point, each with a capsule collider synced from its agent, one ray
// cast per enemy per step (line of sight to the hero) and the trigger pass over a few area
// boxes. Prints the mean and the 99th percentile milliseconds per step for 50 and 200.
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <random>
#include <vector>

#include "engine/navigation/nav_crowd.h"
#include "engine/physics/collision_world.h"

namespace {

using namespace engine;
using Clock = std::chrono::steady_clock;

constexpr float kStep = 1.0f / 60.0f;
constexpr int kWarmupSteps = 120;
constexpr int kMeasuredSteps = 900;
constexpr int kCharacterLayer = 8;
constexpr int kWallLayer = 9;
constexpr float kArena = 60.0f;

struct Box {
    Vector3 center, size;
};

std::vector<Box> level_boxes() {
    std::vector<Box> boxes{{{0, -0.1f, 0}, {kArena, 0.2f, kArena}}};
    const float h = kArena / 2;
    boxes.push_back({{0, 1.5f, h}, {kArena, 3, 1}});
    boxes.push_back({{0, 1.5f, -h}, {kArena, 3, 1}});
    boxes.push_back({{h, 1.5f, 0}, {1, 3, kArena}});
    boxes.push_back({{-h, 1.5f, 0}, {1, 3, kArena}});
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 3; ++j)
            boxes.push_back({{-18.0f + 12.0f * static_cast<float>(i), 1.5f, -12.0f + 12.0f * static_cast<float>(j)}, {2, 3, 2}});
    return boxes;
}

struct Result {
    double mean_ms, p99_ms;
};

Result run(int enemies) {
    NavGeometry geometry;
    CollisionWorld physics;
    for (const Box& b : level_boxes()) {
        geometry.add_box(b.center, b.size);
        BodyDesc d;
        d.shape.geometry = BoxShape{b.size};
        d.pose.position = b.center;
        d.layer = kWallLayer;
        physics.create(d);
    }
    for (int i = 0; i < 4; ++i) {  // area boxes and spawn triggers
        BodyDesc d;
        d.shape.geometry = BoxShape{{kArena / 2, 4, kArena / 2}};
        d.pose.position = {(i % 2 ? 1.0f : -1.0f) * kArena / 4, 2, (i / 2 ? 1.0f : -1.0f) * kArena / 4};
        d.trigger = true;
        physics.create(d);
    }
    auto mesh = NavMesh::build(geometry);
    if (!mesh) return {-1, -1};
    NavCrowd crowd(*mesh);

    std::mt19937 random(7);
    std::uniform_real_distribution<float> spread(-kArena / 2 + 3, kArena / 2 - 3);
    std::vector<AgentId> agents;
    std::vector<BodyId> bodies;
    for (int i = 0; i < enemies; ++i) {
        NavAgentParams p;
        p.speed = 3.5f + static_cast<float>(i % 5) * 0.3f;
        p.priority = 30 + i % 40;
        Vector3 at{spread(random), 0, spread(random)};
        agents.push_back(crowd.add(at, p));
        BodyDesc d;
        d.shape.geometry = CapsuleShape{0.5f, 2};
        d.shape.center = {0, 1, 0};
        d.pose.position = crowd.position(agents.back());
        d.layer = kCharacterLayer;
        bodies.push_back(physics.create(d));
    }
    std::vector<TriggerPair> events;
    const LayerMask sight = layer_bit(kCharacterLayer) | layer_bit(kWallLayer);
    std::vector<double> times;
    std::size_t hits = 0;
    for (int step = 0; step < kWarmupSteps + kMeasuredSteps; ++step) {
        const float t = static_cast<float>(step) * kStep;
        const Vector3 hero{std::cos(t * 0.3f) * 20, 0, std::sin(t * 0.3f) * 20};
        const auto start = Clock::now();
        for (std::size_t i = 0; i < agents.size(); ++i)
            if ((static_cast<std::size_t>(step) + i) % 30 == 0) crowd.set_destination(agents[i], hero);
        crowd.update(kStep);
        for (std::size_t i = 0; i < agents.size(); ++i) {
            Pose pose;
            pose.position = crowd.position(agents[i]);
            physics.set_pose(bodies[i], pose);
        }
        physics.update_triggers(events);
        for (std::size_t i = 0; i < agents.size(); ++i) {
            const Vector3 eye = crowd.position(agents[i]) + Vector3{0, 1.5f, 0};
            if (physics.ray_cast(eye, hero + Vector3{0, 1, 0} - eye, CollisionWorld::kUnlimited, sight)) ++hits;
        }
        if (step >= kWarmupSteps) times.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
    }
    std::sort(times.begin(), times.end());
    double sum = 0;
    for (double x : times) sum += x;
    std::printf("  (%zu polygons, %zu ray hits)\n", mesh->polygon_count(), hits);
    return {sum / static_cast<double>(times.size()), times[times.size() * 99 / 100]};
}

}  // namespace

int main() {
    std::printf("physics + navigation per 1/60 s step (budget for 50 enemies: 1 ms)\n");
    for (int n : {50, 200}) {
        Result r = run(n);
        std::printf("%4d agents: mean %.3f ms, p99 %.3f ms\n", n, r.mean_ms, r.p99_ms);
    }
    return 0;
}
