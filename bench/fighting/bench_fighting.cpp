// The fighting loop per 1/60 s frame: 200 monsters of the shipped templates
// chase and attack 4 heroes that lock on and fire their shipped guns, in a
// walled 60 x 60 m arena with pillars; logic, animation, physics and
// navigation together. Printed beside the baseline measured in the same
// run: the same bodies (capsules on agents) stepped by the physics and the
// navigation alone, the agents sent after the heroes twice a second.
// Nobody dies (every character has ample health), so the counts hold.
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <functional>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "app/registry.h"
#include "battle/characters/character_health.h"
#include "battle/characters/character_manager.h"
#include "battle/characters/enemy.h"
#include "battle/characters/hero.h"
#include "battle/characters/level_services.h"
#include "battle/combat/character_attack.h"
#include "battle/combat/character_weapon.h"
#include "battle/combat/weapon.h"
#include "engine/animation/animation_system.h"
#include "engine/audio/audio_system.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/navigation/nav_mesh_source.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/render_system.h"
#include "engine/scene/object.h"
#include "engine/scene/resources.h"
#include "engine/scene/template.h"
#include "engine/scene/world.h"
#include "tests/support/test_paths.h"

namespace {

using Clock = std::chrono::steady_clock;

// Used both as the step given to world.step and as the fixed physics step in BuildArena, so the
// two advance at the same rate.
constexpr float kFrame = 1.0f / 60.0f;
// Warm-up frames are stepped but not timed: 120 frames are 2 s of simulated time, and the 600
// measured ones are 10 s.
constexpr int kWarmupFrames = 120;
constexpr int kMeasuredFrames = 600;
constexpr int kMonsters = 200;
constexpr int kHeroes = 4;
// The baseline puts its bodies on this layer directly; the fight's code can ask for it through
// BenchLevel.
constexpr int kCharacterLayer = 8;
constexpr int kWallLayer = 9;
constexpr float kArena = 60.0f;

// Play runs, the heroes fire by themselves, characters are on layer 8.
class BenchLevel : public Game::LevelServices {
public:
    bool GameStarted() const override { return true; }
    bool AutoFire() const override { return true; }
    int CharacterLayer() const override { return kCharacterLayer; }
    int HitAbleLayer() const override { return kWallLayer; }
};

// Adds the same box to the navigation source and to the collider, so agents and physics see one
// shape. `at` is the middle of the box: the floor at y -0.1 with height 0.2 has its top at 0, and
// a wall at y 1.5 with height 3 stands on it.
void Block(engine::World& world, engine::Vector3 at, engine::Vector3 size) {
    engine::Object& o = world.create_object("Block");
    o.transform().set_position(at);
    o.set_layer(kWallLayer);
    o.add_component<engine::NavMeshSource>().set_box(size);
    o.add_component<engine::BoxCollider>().set_size(size);
}

// Both runs call this, so they step the same ground, walls and pillars at the same fixed rate.
void BuildArena(engine::World& world) {
    world.time().set_fixed_delta_time(kFrame);
    const float h = kArena / 2;
    Block(world, {0, -0.1f, 0}, {kArena, 0.2f, kArena});
    Block(world, {0, 1.5f, h}, {kArena, 3, 1});
    Block(world, {0, 1.5f, -h}, {kArena, 3, 1});
    Block(world, {h, 1.5f, 0}, {1, 3, kArena});
    Block(world, {-h, 1.5f, 0}, {1, 3, kArena});
    // Twelve pillars: x is -18, -6, 6 or 18 and z is -12, 0 or 12. The nearest ones to the heroes
    // span x from 5 to 7, which leaves the hero point at (4, 0, 0) free.
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 3; ++j)
            Block(world, {-18.0f + 12.0f * static_cast<float>(i), 1.5f, -12.0f + 12.0f * static_cast<float>(j)},
                  {2, 3, 2});
}

// Places on a circle of radius 4, a quarter turn apart (1.5708 is about pi/2): i = 0, 1, 2, 3
// gives about (4, 0), (0, 4), (-4, 0) and (0, -4) in x and z.
engine::Vector3 HeroAt(int i) {
    const float a = static_cast<float>(i) * 1.5708f;
    return {std::cos(a) * 4, 0, std::sin(a) * 4};
}

// Draws x, then z, from -27 to 27 and draws again while the point lies in the 16 x 16 m square
// around the centre. The number of draws varies, but the same seed gives the same sequence of
// places.
engine::Vector3 MonsterAt(std::mt19937& random) {
    std::uniform_real_distribution<float> spread(-kArena / 2 + 3, kArena / 2 - 3);
    for (;;) {
        const engine::Vector3 p{spread(random), 0, spread(random)};
        if (std::abs(p.x) > 8 || std::abs(p.z) > 8) return p;  // out of the heroes' ring
    }
}

// Measure fills in the times only; the two counts stay 0 unless Fighting sets them.
struct Result {
    double mean_ms = 0, p99_ms = 0;
    long shots = 0, hurts = 0;
};

// Steps the world through warm-up and measurement and returns the mean and the 99th percentile.
// The callback runs inside the timed span, so the baseline's re-targeting counts toward its cost.
// At least one measured frame is needed, since the mean divides by their number.
Result Measure(engine::World& world, const std::function<void()>& perFrame = {}) {
    std::vector<double> times;
    for (int frame = 0; frame < kWarmupFrames + kMeasuredFrames; ++frame) {
        const auto start = Clock::now();
        if (perFrame) perFrame();
        world.step(kFrame);
        if (frame >= kWarmupFrames)
            times.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
    }
    // Sorting is what makes the percentile a plain index: with 600 samples, 600 * 99 / 100 = 594,
    // which leaves five slower frames above it.
    std::sort(times.begin(), times.end());
    double sum = 0;
    for (double t : times) sum += t;
    return {sum / static_cast<double>(times.size()), times[times.size() * 99 / 100], 0, 0};
}

// The bodies and agents alone: the same capsules on agents, re-targeted at the
// nearest hero point twice a second.
Result Baseline() {
    engine::World world;
    BuildArena(world);
    // The same seed as in Fighting. Hero places take no draws, so the monsters here start at the
    // same points as in the fight.
    std::mt19937 random(7);
    std::vector<engine::NavMeshAgent*> agents;
    for (int i = 0; i < kMonsters + kHeroes; ++i) {
        engine::Object& o = world.create_object("Body");
        o.set_layer(kCharacterLayer);
        o.transform().set_position(i < kHeroes ? HeroAt(i) : MonsterAt(random));
        auto& agent = o.add_component<engine::NavMeshAgent>();
        agent.set_radius(0.4f);
        // Hero bodies have speed 0 and are left out of `agents`, so they get no destination.
        agent.set_speed(i < kHeroes ? 0.0f : 3.2f);
        auto& capsule = o.add_component<engine::CapsuleCollider>();
        capsule.set_radius(0.4f);
        capsule.set_height(1.8f);
        // Half the height, so that the capsule's lower end sits at the object's origin, on the
        // floor.
        capsule.set_center({0, 0.9f, 0});
        if (i >= kHeroes) agents.push_back(&agent);
    }
    int frame = 0;
    return Measure(world, [&] {
        // True on frames 0, 30, 60 and so on, warm-up included; the other frames only step the
        // world.
        if (frame++ % 30 != 0) return;
        // Agent i heads for hero point i % 4, for example agent 5 for point 1, so 200 agents split
        // into 50 per point. One that is off the mesh is skipped and tried again 30 frames later.
        for (std::size_t i = 0; i < agents.size(); ++i)
            if (agents[i]->is_on_nav_mesh()) agents[i]->set_destination(HeroAt(static_cast<int>(i % kHeroes)));
    });
}

Result Fighting() {
    engine::WorldOptions options{test::source_dir() / "assets"};
    options.generated_root = test::build_dir() / "generated";
    engine::World world(options);
    // No device is passed here, and audio below is silent, so the run needs neither a window nor a
    // sound device.
    engine::install_render_system(world, nullptr);
    engine::install_animation(world);
    engine::install_audio(world, engine::AudioDevice::Mode::Silent);
    BuildArena(world);
    world.create_object("Registry").add_component<Game::CharacterManager>();
    // Throws when a template cannot be loaded, which ends the run instead of timing a smaller
    // fight.
    auto load = [&](const std::string& name) { return world.resources().load_or_throw<engine::Template>(name); };
    const auto heroTemplate = load("Hero/Ranger");
    const auto gun = load("Weapon/Thomson");
    const char* kinds[] = {"Enemy/Ghoul", "Enemy/DireWolf", "Enemy/RockBrute", "Enemy/LavaHound", "Enemy/SpitterImp"};
    std::vector<std::shared_ptr<engine::Template>> monsters;
    for (const char* k : kinds) monsters.push_back(load(k));

    Result result;
    std::vector<Game::CharacterHealth*> heroes;
    for (int i = 0; i < kHeroes; ++i) {
        engine::InstantiateOptions o;
        o.position = HeroAt(i);
        auto* h = world.instantiate(*heroTemplate, o).get_component<Game::CharacterHealth>();
        h->MaxHP = h->HP = 1'000'000'000;
        h->Team = Game::CharacterTeam::Team1;
        h->object().add_component<Game::Hero>();
        h->characterAttack->EnemyLockRange = 12;
        h->characterWeapon->WeaponGos = {gun};
        h->characterWeapon->InitWeaponWithWeaponInfo({});
        // Counts into `result` by reference from the first frame on, so the printed hits include
        // the warm-up, unlike the times.
        h->OnHurt.add([&result](int) { ++result.hurts; });
        heroes.push_back(h);
    }
    std::mt19937 random(7);
    for (int i = 0; i < kMonsters; ++i) {
        engine::InstantiateOptions o;
        o.position = MonsterAt(random);
        // Takes the five kinds in turn, which gives 40 monsters of each.
        auto* m = world.instantiate(*monsters[static_cast<std::size_t>(i) % monsters.size()], o)
                      .get_component<Game::CharacterHealth>();
        m->MaxHP = m->HP = 1'000'000'000;
        m->Team = Game::CharacterTeam::Team2;
        m->RoleType = Game::RoleType::Monster;
        m->characterAttack->UseAi = true;
        m->characterAttack->AttackPower = 1;
        m->object().add_component<Game::Enemy>();
    }
    // Kept apart from `result`, because Measure returns zero counts; only the times are copied, so
    // the hits counted by the callbacks survive.
    const Result r = Measure(world);
    result.mean_ms = r.mean_ms;
    result.p99_ms = r.p99_ms;
    // Must run while the world still owns the weapons. A hero whose current weapon is not a
    // BulletWeapon adds nothing to the shots.
    for (Game::CharacterHealth* h : heroes)
        if (auto* w = dynamic_cast<Game::BulletWeapon*>(h->characterWeapon->CurrentWeapon.get()))
            result.shots += w->ShotsFired;
    Game::CharacterManager::Clear();
    return result;
}

}  // namespace

int main() {
    // Comes before Fighting, whose templates name game component types.
    game_app::register_game_types();
    BenchLevel level;
    // `level` is a local, so the previous services are put back once both runs are done and before
    // it goes out of scope.
    Game::LevelServices* previous = Game::LevelServices::Install(&level);
    const Result base = Baseline();
    const Result fight = Fighting();
    Game::LevelServices::Install(previous);
    std::printf("fighting loop per 1/60 s frame: %d monsters chasing and attacking %d firing heroes\n", kMonsters,
                kHeroes);
    std::printf("  bodies and agents alone (physics + navigation): mean %.3f ms, p99 %.3f ms\n", base.mean_ms,
                base.p99_ms);
    std::printf("  fighting loop (logic + animation + physics + navigation): mean %.3f ms, p99 %.3f ms\n",
                fight.mean_ms, fight.p99_ms);
    std::printf("  ratio %.2fx (target at most 1.5x); %ld shots fired, %ld hits on heroes\n",
                fight.mean_ms / base.mean_ms, fight.shots, fight.hurts);
    // The ratio's target is only printed: a slower run still exits with 0.
    return 0;
}
