/*
 * Builds a world over the real assets folder, loads the Arena scene and marks the game as started
 * before each test, then steps it briefly so the test body meets a scene that has already run.
 * Characters spawned into it are registered with CharacterManager by role.
 */
#include "tests/battle/support/arena_fixture.h"

#include "app/registry.h"
#include "battle/characters/character_manager.h"
#include "engine/animation/animation_system.h"
#include "engine/audio/audio_system.h"
#include "engine/render/render_system.h"
#include "engine/scene/scenes.h"
#include "engine/scene/template.h"
#include "level/game/game_manager.h"
#include "tests/support/test_paths.h"

namespace Game::testing {

void ShippedArena::SetUp() {
    game_app::register_game_types();
    game_app::connect_layers();
    engine::WorldOptions options{test::source_dir() / "assets"};
    options.generated_root = test::build_dir() / "generated";
    world = std::make_unique<engine::World>(options);
    engine::install_render_system(*world, nullptr);
    engine::install_animation(*world);
    engine::install_audio(*world, engine::AudioDevice::Mode::Silent);
    world->scenes().load("Arena");
    Games::GameManager::GameStarted = true;
    Run(0.1f);
}

void ShippedArena::TearDown() {
    world.reset();
    // The flag is static and outlives the world, so left set it would carry over into the next
    // test.
    Games::GameManager::GameStarted = false;
}

void ShippedArena::Run(float seconds) {
    // Run(0.1f) takes 6 steps; without the 1e-4 margin, rounding in t could add a seventh.
    for (float t = 0; t < seconds - 1e-4f; t += kFrame) world->step(kFrame);
}

CharacterHealth& ShippedArena::Spawn(const std::string& name, engine::Vector3 at) {
    auto source = world->resources().load_or_throw<engine::Template>(name);
    engine::InstantiateOptions o;
    o.position = at;
    auto* h = world->instantiate(*source, o).get_component<CharacterHealth>();
    h->InitHud(false);
    // The role comes from the template, and anything but Hero is registered as an enemy.
    if (h->RoleType == RoleType::Hero) CharacterManager::HeroSpawn(h);
    else CharacterManager::EnemySpawn(h);
    return *h;
}

}  // namespace Game::testing
