// The shipped level scenes: each loads with its game manager, game camera,
// shared resources and fight areas; the navigation mesh covers the floor and
// the doors' areas 3-5 keep a hero out until they are opened.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>

#include "app/registry.h"
#include "battle/characters/character_manager.h"
#include "engine/animation/animation_system.h"
#include "engine/audio/audio_system.h"
#include "engine/navigation/nav_mesh_source.h"
#include "engine/navigation/navigation.h"
#include "engine/render/camera.h"
#include "engine/render/render_system.h"
#include "engine/scene/scenes.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"
#include "level/areas/spawn_area.h"
#include "level/areas/spawn_area_manager.h"
#include "level/areas/triggers.h"
#include "level/camera/qelt_camera.h"
#include "level/effects/effect_system.h"
#include "level/game/game_manager.h"
#include "level/game/gloab_resource.h"
#include "tests/support/test_paths.h"

namespace Games {
namespace {

// Every area but the doors' (bits 3, 4 and 5): what a new hero may walk.
constexpr engine::AreaMask kHeroMask = engine::kAllAreas & ~((1u << 3) | (1u << 4) | (1u << 5));

// Loads a shipped scene into a world of its own, without a drawing device or audible sound. Tests
// that go through several scenes call Load and TearDown in pairs; the test framework calls
// TearDown once more at the end, which is harmless because resetting an empty pointer and clearing
// the statics can be repeated.
class LevelScene : public ::testing::Test {
protected:
    void Load(const std::string& name) {
        // Runs on each Load, so several times within one test; both calls have to bear repetition.
        game_app::register_game_types();
        game_app::connect_layers();
        engine::WorldOptions options{test::source_dir() / "assets"};
        options.generated_root = test::build_dir() / "generated";
        world = std::make_unique<engine::World>(options);
        // The systems go in before the scene is loaded, so its components come up in a world that
        // already has them.
        engine::install_render_system(*world, nullptr);
        engine::install_animation(*world);
        engine::install_audio(*world, engine::AudioDevice::Mode::Silent);
        world->scenes().load(name);
        // Ten frames, a sixth of a second, give the scene time to start before a test looks at it.
        for (int i = 0; i < 10; ++i) world->step(1.0f / 60.0f);
    }
    void TearDown() override {
        // The world goes first, so whatever its objects do to the statics while being destroyed is
        // wiped by the lines after it.
        world.reset();
        Game::CharacterManager::Clear();
        // These flags outlive the world. Left true, they would let the next scene's check of
        // GameStarted pass without that scene having started anything.
        GameManager::GameStarted = GameManager::isOnGame = false;
    }
    std::unique_ptr<engine::World> world;
};

// A scene and the number of spawn areas it must contain.
struct Scene {
    const char* name;
    std::size_t areas;
};

TEST_F(LevelScene, EveryLevelSceneHasItsSingletonsCameraAndAreas) {
    for (const Scene s : {Scene{"Level1001", 10}, Scene{"Level1002", 10}, Scene{"Level1003", 10},
                          Scene{"Survival1001", 4}, Scene{"Survival1002", 4}}) {
        SCOPED_TRACE(s.name);
        Load(s.name);
        // Fatal where the pointer is used further on; an early return still ends in the
        // framework's own TearDown.
        ASSERT_NE(GameManager::Ins(), nullptr);
        EXPECT_TRUE(GameManager::GameStarted);
        ASSERT_NE(QeltCamera::Ins(), nullptr);
        EXPECT_NE(QeltCamera::Ins()->get_component<engine::Camera>(), nullptr);
        EXPECT_NE(GloabResource::Ins(), nullptr);
        EXPECT_NE(LayerManager::Ins(), nullptr);
        ASSERT_NE(EffectSystem::Ins(), nullptr);
        EXPECT_EQ(EffectSystem::Ins()->Effects.size(), 4u);
        ASSERT_NE(engine::Navigation::of(*world).mesh(), nullptr);

        const auto areas = world->find_components<SpawnArea>();
        ASSERT_EQ(areas.size(), s.areas);
        for (const SpawnArea* area : areas) {
            SCOPED_TRACE(area->name());
            ASSERT_NE(area->HeroSpawnPos(), nullptr);
            ASSERT_NE(area->BossSpawnPos(), nullptr);
            ASSERT_FALSE(area->EnemySpawnPoint.empty());
            // Every point stands on the mesh a hero may walk.
            engine::Navigation& nav = engine::Navigation::of(*world);
            // The mask leaves out the doors' areas, so a point inside a doorway fails even though
            // the mesh covers it. The search radius of 0.5 allows for points placed slightly off
            // the mesh.
            EXPECT_TRUE(nav.nearest_point(area->HeroSpawnPos()->position(), 0.5f, kHeroMask));
            EXPECT_TRUE(nav.nearest_point(area->BossSpawnPos()->position(), 0.5f, kHeroMask));
            for (const auto& point : area->EnemySpawnPoint) {
                ASSERT_TRUE(point.get());
                EXPECT_TRUE(nav.nearest_point(point->transform().position(), 0.5f, kHeroMask));
            }
        }
        // A set, since several volumes may share an area. The comparison is exact: a missing area
        // fails, and so does a volume marked with some other area.
        std::set<int> doorAreas;
        for (const engine::NavMeshVolume* volume : world->find_components<engine::NavMeshVolume>())
            doorAreas.insert(volume->area());
        EXPECT_EQ(doorAreas, (std::set<int>{3, 4, 5}));
        // Needed before the next Load, which would otherwise build the new world while the old one
        // is still alive, because the old one is destroyed only on assignment.
        TearDown();
    }
}

// Neighbourhood must be mutual: if area 1 lists area 2, area 2 has to list area 1.
TEST_F(LevelScene, SurvivalAreasBorderEachOtherBothWays) {
    for (const char* name : {"Survival1001", "Survival1002"}) {
        SCOPED_TRACE(name);
        Load(name);
        const SpawnAreaManager* manager = SpawnAreaManager::Ins();
        ASSERT_NE(manager, nullptr);
        ASSERT_EQ(manager->Areas.size(), 4u);
        for (std::size_t i = 0; i < manager->Areas.size(); ++i) {
            const SpawnArea* area = manager->Areas[i].get();
            ASSERT_NE(area, nullptr);
            // The order of the list matters: the area at index 0 is number 1, up to index 3 with
            // number 4.
            EXPECT_EQ(area->AreaNumber, static_cast<int>(i) + 1);
            EXPECT_NE(area->SpawnTrigger.get(), nullptr);
            ASSERT_EQ(area->NeighbourAreas.size(), 2u);
            for (const auto& n : area->NeighbourAreas) {
                ASSERT_NE(n.get(), nullptr);
                EXPECT_NE(n.get(), area);
                // Set if any neighbour of the neighbour is the area we came from.
                bool back = false;
                for (const auto& m : n->NeighbourAreas) back = back || m.get() == area;
                EXPECT_TRUE(back) << n->name();
            }
        }
        TearDown();
    }
}

// Asks for the same path twice, first with all door areas closed, then with area 3 added, so the
// only difference between the results is that one door.
TEST_F(LevelScene, TheDoorsKeepTheHeroInItsAreaUntilTheirAreaOpens) {
    Load("Level1001");
    auto areas = world->find_components<SpawnArea>();
    const SpawnArea* first = nullptr;
    const SpawnArea* second = nullptr;
    for (const SpawnArea* a : areas) {
        // Picked by object name, so the test does not depend on the order in which the areas are
        // found.
        if (a->name() == "SpawnArea1") first = a;
        if (a->name() == "SpawnArea2") second = a;
    }
    ASSERT_TRUE(first && second);
    engine::Navigation& nav = engine::Navigation::of(*world);
    const engine::Vector3 from = first->HeroSpawnPos()->position();
    const engine::Vector3 to = second->HeroSpawnPos()->position();
    engine::NavPath path;
    // The return value is left aside here; what counts is that the path does not reach its goal.
    nav.calculate_path(from, to, kHeroMask, path);
    EXPECT_FALSE(path.complete());
    // The first door's area is 3.
    ASSERT_TRUE(nav.calculate_path(from, to, kHeroMask | (1u << 3), path));
    // Areas 4 and 5 are still masked out, so the way from the first area to the second needs no
    // door but the first. The path object is reused, so this result replaces the incomplete one.
    EXPECT_TRUE(path.complete());
}

}  // namespace
}  // namespace Games
