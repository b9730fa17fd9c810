/*
 * Writes a scene file to a temporary folder, loads it through a `World` and checks that the
 * navigation components come out with the values from the JSON and already work together. The
 * types have to be registered before the load, and the file has to exist under the `scenes` folder
 * of the assets root. No baked mesh lies beside it, so the mesh is built from the two sources in
 * the scene.
 */
#include "engine/navigation/navigation_types.h"

#include <gtest/gtest.h>

#include <fstream>

#include "engine/navigation/nav_mesh_agent.h"
#include "engine/navigation/navigation.h"
#include "engine/scene/scenes.h"
#include "engine/scene/type_registry.h"
#include "engine/scene/world.h"
#include "tests/support/test_paths.h"

namespace engine {
namespace {

TEST(NavigationTypes, SceneFileDeclaresGeometryVolumesAndAgents) {
    // Loading looks component types up by name, so this has to come before `load`.
    register_navigation_types(TypeRegistry::global());
    test::TempDir dir;
    std::filesystem::create_directories(dir.path() / "scenes");
    // The stream is a temporary that closes at the end of this statement, so the file is complete
    // before the world reads it.
    std::ofstream(dir.path() / "scenes/Arena.scene.json") << R"({"objects": [
      {"name": "Floor", "position": [0, -0.1, 0], "components": [{"type": "NavMeshSource", "box_size": [20, 0.2, 20]}]},
      {"name": "Ramp", "position": [0, 0, 8], "components": [{"type": "NavMeshSource",
        "vertices": [[-2, 0.05, -1], [2, 0.05, -1], [2, 0.05, 1], [-2, 0.05, 1]], "triangles": [0, 2, 1, 0, 3, 2]}]},
      {"name": "Door", "position": [0, 0, 8], "components": [{"type": "NavMeshVolume", "size": [4, 2, 2], "area": 3}]},
      {"name": "Enemy", "position": [-5, 0.5, 0], "components": [{"type": "NavMeshAgent",
        "speed": 5, "angular_speed": 360, "acceleration": 20, "stopping_distance": 1.5, "auto_braking": false,
        "radius": 0.4, "height": 1.8, "avoidance_priority": 7, "area_mask": 7, "stopped": true}]}
    ]})";
    World world{WorldOptions{dir.path()}};
    world.scenes().load("Arena");
    auto* agent = world.find("Enemy")->get_component<NavMeshAgent>();
    ASSERT_NE(agent, nullptr);
    EXPECT_EQ(agent->speed(), 5.0f);
    EXPECT_EQ(agent->angular_speed(), 360.0f);
    EXPECT_EQ(agent->acceleration(), 20.0f);
    EXPECT_EQ(agent->stopping_distance(), 1.5f);
    EXPECT_FALSE(agent->auto_braking());
    EXPECT_EQ(agent->radius(), 0.4f);
    EXPECT_EQ(agent->height(), 1.8f);
    EXPECT_EQ(agent->avoidance_priority(), 7);
    // Seven is 0b111, areas 0 to 2, so the door area 3 is closed to this agent.
    EXPECT_EQ(agent->area_mask(), 7u);
    EXPECT_TRUE(agent->is_stopped());
    EXPECT_TRUE(agent->is_on_nav_mesh());
    // The file puts the object at y = 0.5; loading alone, without a step, brings it down to the
    // floor.
    EXPECT_NEAR(agent->transform().position().y, 0, 0.25f);
    const NavMesh* mesh = Navigation::of(world).mesh();
    ASSERT_NE(mesh, nullptr);
    // The ramp's quad and the door volume share the footprint x in -2..2, z in 7..9, so the area
    // mark is looked up at its centre.
    EXPECT_EQ(mesh->area_at({0, 0, 8}, 1), 3);
    // The name is formed from the scene's own: `Arena.scene.json` gives `Arena.navmesh` in the
    // same folder.
    EXPECT_EQ(Navigation::of(world).baked_file(), dir.path() / "scenes/Arena.navmesh");
}

}  // namespace
}  // namespace engine
