/*
 * Runs navigation through a whole `World`: source and volume components describe the geometry,
 * `Navigation::of` supplies the mesh made from them or from a baked file, and agent components
 * move their object's transform as the world steps. Cases set up the sources first and add the
 * agent afterwards, because an agent looks for the mesh as soon as it is enabled. Queries on the
 * navigation itself need no step.
 */
#include "engine/navigation/navigation.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <functional>

#include "engine/base/log.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/navigation/nav_mesh_source.h"
#include "engine/scene/world.h"
#include "tests/support/test_paths.h"

namespace engine {
namespace {

constexpr float kFrame = 1.0f / 60.0f;

struct SceneFixture {
    World world;

    explicit SceneFixture(WorldOptions options = {}) : world(std::move(options)) {}

    // Position and size give a box centred on the object, the same convention as the floor and
    // wall numbers below.
    Object& block(const char* name, Vector3 at, Vector3 size) {
        Object& o = world.create_object(name);
        o.transform().set_position(at);
        o.add_component<NavMeshSource>().set_box(size);
        return o;
    }
    // A 24 x 24 floor with a wall across the middle (x in -1..1, z in -6..6).
    void wall_scene() {
        block("Floor", {0, -0.1f, 0}, {24, 0.2f, 24});
        block("Wall", {0, 1, 0}, {2, 2, 12});
    }
    NavMeshAgent& agent(Vector3 at) {
        Object& o = world.create_object("Agent");
        // The position is set before the component is added, since adding it places the agent on
        // the mesh near wherever the object stands then.
        o.transform().set_position(at);
        return o.add_component<NavMeshAgent>();
    }
    void run(float seconds, const std::function<void()>& each = {}) {
        for (float t = 0; t < seconds; t += kFrame) {
            world.step(kFrame);
            // Runs after the step, so it reads the transforms that the step has written.
            if (each) each();
        }
    }
};

TEST(Navigation, AgentWalksAroundTheWallAndTurnsAlongItsPath) {
    SceneFixture f;
    f.wall_scene();
    NavMeshAgent& a = f.agent({-5, 0, 0});
    ASSERT_TRUE(a.is_on_nav_mesh());
    ASSERT_TRUE(a.set_destination({5, 0, 0}));
    // `faced_along_motion` starts true and is only ever and-ed, so a single frame looking the
    // wrong way is remembered.
    bool through_wall = false, faced_along_motion = true;
    f.run(12, [&] {
        Vector3 p = a.transform().position();
        through_wall = through_wall || (std::abs(p.x) < 1 && std::abs(p.z) < 6);
        Vector3 v = a.velocity();
        // Height changes along the mesh would tilt the vector and count as a turning error, so
        // only the horizontal part is compared.
        v.y = 0;
        // After the first turn the object looks where it goes (120 degrees per second).
        if (f.world.time().time() > 1.5f && v.length() > 3.0f)
            faced_along_motion = faced_along_motion && angle(a.transform().forward(), v) < 20.0f;
    });
    Vector3 p = a.transform().position();
    EXPECT_NEAR(p.x, 5, 0.05f);
    EXPECT_NEAR(p.z, 0, 0.05f);
    EXPECT_FALSE(through_wall);
    EXPECT_TRUE(faced_along_motion);
    EXPECT_LT(a.remaining_distance(), 0.05f);
}

TEST(Navigation, EnablingPlacesTheAgentOnTheMesh) {
    SceneFixture f;
    f.wall_scene();
    NavMeshAgent& a = f.agent({3, 1.5f, 3});
    EXPECT_TRUE(a.is_on_nav_mesh());
    EXPECT_NEAR(a.transform().position().y, 0, 0.25f);
    // Disabling takes the agent off the mesh and hands the transform back to the caller: x = 40 is
    // beyond the floor edge at 12, and it must survive the steps exactly.
    a.set_enabled(false);
    EXPECT_FALSE(a.is_on_nav_mesh());
    a.transform().set_position({40, 0, 0});  // free to move while off
    f.run(0.1f);
    EXPECT_EQ(a.transform().position().x, 40);
    // Enabling again searches from the current transform, not from the place where the agent was
    // switched off.
    a.transform().set_position({-4, 2, -4});
    a.set_enabled(true);
    EXPECT_TRUE(a.is_on_nav_mesh());
    EXPECT_NEAR(a.transform().position().y, 0, 0.25f);
    EXPECT_NEAR(a.transform().position().x, -4, 1e-3f);
}

TEST(Navigation, TransformMovedByHandIsProjectedBackAtTheNextUpdate) {
    SceneFixture f;
    f.wall_scene();
    NavMeshAgent& a = f.agent({-5, 0, 0});
    a.set_destination({5, 0, 0});
    f.run(0.5f);
    // The walkable area ends at x = -1.5, the wall face at -1 less the radius 0.5, so x = -1.2
    // lies in the strip between the two.
    a.transform().set_position({-1.2f, 0.5f, 0});  // against the wall, off the mesh, above the floor
    f.world.step(kFrame);
    Vector3 p = a.transform().position();
    EXPECT_NEAR(p.x, -1.5f, 0.15f);  // back on the walkable floor beside the wall
    EXPECT_NEAR(p.y, 0, 0.25f);
    // Being put back must not cost the agent its path; the run below finishes the walk without a
    // new destination.
    EXPECT_TRUE(a.has_path());
    f.run(10);
    EXPECT_NEAR(a.transform().position().x, 5, 0.05f);
}

TEST(Navigation, MoveAndStopResume) {
    SceneFixture f;
    f.wall_scene();
    NavMeshAgent& a = f.agent({-5, 0, 3});
    // The moves ask for 6 in total, from x = -5 to x = 1, and no world step runs between them:
    // `move` changes the transform at once.
    for (int i = 0; i < 60; ++i) a.move({0.1f, 0, 0});
    EXPECT_NEAR(a.transform().position().x, -1.5f, 0.1f);  // the wall face plus the agent radius
    a.set_destination({-8, 0, 3});
    // Stopping straight after setting the destination holds the agent in place but keeps the goal
    // for `resume`.
    a.stop();
    f.run(1);
    EXPECT_NEAR(a.transform().position().x, -1.5f, 0.1f);
    a.resume();
    f.run(3);
    EXPECT_NEAR(a.transform().position().x, -8, 0.05f);
}

TEST(Navigation, VolumesMarkAreasAndPathsFollowTheMask) {
    SceneFixture f;
    f.wall_scene();
    Object& north = f.world.create_object("North");
    north.transform().set_position({0, 0, 9});
    auto& volume = north.add_component<NavMeshVolume>();
    // Centred at z = 9 with length 6, it covers z from 6 to 12, from the wall end to the floor
    // edge, so no unmarked strip is left on that side.
    volume.set_size({4, 2, 6});  // the way round the north end of the wall
    volume.set_area(4);
    Navigation& nav = Navigation::of(f.world);
    ASSERT_TRUE(nav.mesh());
    EXPECT_EQ(nav.mesh()->area_at({0, 0, 9}, 1), 4);
    auto extreme_z = [&](AreaMask mask) {
        NavPath path;
        EXPECT_TRUE(nav.calculate_path({-5, 0, 3}, {5, 0, 3}, mask, path));
        float z = 0;
        // Keeps the z farthest from zero together with its sign, which tells north from south.
        // Both ends of the path are at z = 3, so north is the shorter way when it is open.
        for (Vector3 c : nav.mesh()->corners(path)) z = std::abs(c.z) > std::abs(z) ? c.z : z;
        return z;
    };
    EXPECT_GT(extreme_z(kAllAreas), 6.0f);    // the short way, north
    // Only bit 4 is cleared; the other areas stay open.
    EXPECT_LT(extreme_z(~(1u << 4)), -6.0f);  // area 4 closed: round the south end
    EXPECT_FALSE(nav.nearest_point({0, 0, 9}, 0.5f, ~(1u << 4)));
}

TEST(Navigation, BakedFileBesideTheSceneIsPreferred) {
    test::TempDir dir;
    WorldOptions options;
    options.assets_root = dir.path();
    {
        SceneFixture f(options);
        f.wall_scene();
        // The first world is gone at the end of this block, so the second can learn about the wall
        // only from the file on disk.
        ASSERT_TRUE(Navigation::of(f.world).bake(Navigation::of(f.world).baked_file()));
    }
    SceneFixture g(options);
    g.block("Floor", {0, -0.1f, 0}, {24, 0.2f, 24});  // no wall in the sources
    NavPath path;
    ASSERT_TRUE(Navigation::of(g.world).calculate_path({-5, 0, 0}, {5, 0, 0}, kAllAreas, path));
    auto corners = Navigation::of(g.world).mesh()->corners(path);
    // More than start and end means a bend. The floor alone would give a straight line with two
    // corners, as the last part of the case shows.
    EXPECT_GT(corners.size(), 2u);  // the baked wall is there

    // A damaged file is reported and the scene's own geometry used instead.
    {
        // The block closes the stream, so the damaged contents are on disk before the mesh is
        // asked for again.
        std::ofstream out(Navigation::of(g.world).baked_file(), std::ios::binary | std::ios::trunc);
        out << "garbage";
    }
    LogCapture cap;
    // Drops the mesh in use; without it the query below would still be answered from the one
    // loaded earlier.
    Navigation::of(g.world).invalidate();
    ASSERT_TRUE(Navigation::of(g.world).calculate_path({-5, 0, 0}, {5, 0, 0}, kAllAreas, path));
    EXPECT_EQ(Navigation::of(g.world).mesh()->corners(path).size(), 2u);
    EXPECT_TRUE(cap.contains("building from the scene"));
}

TEST(Navigation, WithoutGeometryAgentsAreOffTheMesh) {
    SceneFixture f;
    NavMeshAgent& a = f.agent({0, 0, 0});
    EXPECT_FALSE(a.is_on_nav_mesh());
    EXPECT_FALSE(a.set_destination({1, 0, 0}));
    // Stepping an agent that has no mesh must be harmless, and the distance left reads 0 instead
    // of some leftover value.
    f.run(0.1f);
    EXPECT_EQ(a.remaining_distance(), 0.0f);
}

}  // namespace
}  // namespace engine
