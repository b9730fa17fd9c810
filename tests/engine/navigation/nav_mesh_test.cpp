/*
 * Bakes meshes from box scenes and queries them directly, with no agents or crowd involved: paths,
 * nearest points, area marks, saving and loading. Area masks carry one bit per area number, so
 * 0b111 allows areas 0 to 2 and shuts the door area 3. Cases that expect a failure look for an
 * empty result, and where the reason matters they also look for a log line.
 */
#include "engine/navigation/nav_mesh.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/base/log.h"

namespace engine {
namespace {

// A 20 x 20 floor with a wall across the middle (x in -1..1, z in -6..6).
NavGeometry wall_scene() {
    NavGeometry g;
    // The top face is at y = 0, so query points can use height 0.
    g.add_box({0, -0.1f, 0}, {20, 0.2f, 20});
    g.add_box({0, 1, 0}, {2, 2, 12});
    return g;
}

// Two rooms joined by a gap in a wall at x = 0; the gap (|z| < 1.5) is area 3.
NavGeometry door_scene() {
    NavGeometry g;
    g.add_box({0, -0.1f, 0}, {20, 0.2f, 20});
    // The two halves cover z from -10 to -1.5 and from 1.5 to 10, closing the wall up to the floor
    // edges.
    g.add_box({0, 1, -5.75f}, {1, 2, 8.5f});
    g.add_box({0, 1, 5.75f}, {1, 2, 8.5f});
    g.volumes.push_back({{0, 0, 0}, {3, 2, 3}, {}, 3});
    return g;
}

TEST(NavMesh, PathGoesAroundTheWall) {
    auto mesh = NavMesh::build(wall_scene());
    ASSERT_TRUE(mesh);
    NavPath path;
    ASSERT_TRUE(mesh->find_path({-5, 0, 0}, {5, 0, 0}, kAllAreas, path));
    auto corners = mesh->corners(path);
    // Start and end alone make two corners; a third means that the path bends.
    ASSERT_GE(corners.size(), 3u);
    EXPECT_NEAR(corners.back().x, 5, 0.05f);
    bool around = false;
    for (Vector3 c : corners) around = around || std::abs(c.z) > 6.4f;  // past the wall end plus the agent radius
    EXPECT_TRUE(around);
}

TEST(NavMesh, NearestPointWithinRadius) {
    auto mesh = NavMesh::build(wall_scene());
    ASSERT_TRUE(mesh);
    auto p = mesh->nearest_point({3, 1, 3}, 2);
    ASSERT_TRUE(p);
    EXPECT_NEAR(p->x, 3, 1e-3f);
    EXPECT_NEAR(p->y, 0, 0.25f);
    // Inside the wall the nearest walkable point is past its face and the agent radius.
    p = mesh->nearest_point({0.5f, 0, 0}, 3);
    ASSERT_TRUE(p);
    // The wall face is at x = 1 and the agent radius 0.5, so the expected edge is 1.5, less 0.1 of
    // slack for the mesh's own precision.
    EXPECT_GE(p->x, 1.4f);
    // The floor ends at x = 10, which is 30 away and far outside the search radius.
    EXPECT_FALSE(mesh->nearest_point({40, 0, 0}, 10));
}

TEST(NavMesh, AreaVolumesMarkPolygons) {
    auto mesh = NavMesh::build(door_scene());
    ASSERT_TRUE(mesh);
    EXPECT_EQ(mesh->area_at({0, 0, 0}, 1), 3);
    EXPECT_EQ(mesh->area_at({5, 0, 5}, 1), 0);
    const AreaMask without_door = 0b111;
    // A radius of 0.5 around the centre stays well inside the 3 x 3 volume, so with area 3 masked
    // out there is nothing left to find.
    EXPECT_FALSE(mesh->nearest_point({0, 0, 0}, 0.5f, without_door));
    EXPECT_TRUE(mesh->nearest_point({0, 0, 0}, 0.5f, without_door | (1u << 3)));
}

TEST(NavMesh, MaskClosingTheDoorLeavesAPartialPath) {
    auto mesh = NavMesh::build(door_scene());
    ASSERT_TRUE(mesh);
    NavPath path;
    EXPECT_TRUE(mesh->find_path({-5, 0, 0}, {5, 0, 0}, 0b1111, path));
    EXPECT_EQ(path.status, NavPath::Status::Complete);
    EXPECT_FALSE(mesh->find_path({-5, 0, 0}, {5, 0, 0}, 0b111, path));
    EXPECT_EQ(path.status, NavPath::Status::Partial);
    EXPECT_LT(path.end.x, -1.0f);  // stops on this side of the door
    // A target inside the forbidden area itself is not reached either.
    EXPECT_FALSE(mesh->find_path({-5, 0, 0}, {0, 0, 0}, 0b111, path));
}

TEST(NavMesh, SavedBytesLoadTheSameMesh) {
    auto built = NavMesh::build(door_scene());
    ASSERT_TRUE(built);
    auto bytes = built->save();
    auto loaded = NavMesh::load(bytes);
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->polygon_count(), built->polygon_count());
    EXPECT_EQ(loaded->area_at({0, 0, 0}, 1), 3);
    NavPath a, b;
    built->find_path({-5, 0, -3}, {6, 0, 4}, kAllAreas, a);
    loaded->find_path({-5, 0, -3}, {6, 0, 4}, kAllAreas, b);
    // Polygon ids are compared, not just positions, so loading has to rebuild the mesh with the
    // same ids.
    EXPECT_EQ(a.polygons, b.polygons);
    // Saving again must give identical bytes, so the format may not hold anything that changes
    // from one save to the next.
    EXPECT_EQ(loaded->save(), bytes);
}

TEST(NavMesh, DamagedBytesAreRejected) {
    auto bytes = NavMesh::build(wall_scene())->save();
    // Made after the build so that only messages from loading are counted.
    LogCapture cap;
    auto flipped = bytes;
    // Changes a single bit in the middle, leaving the length intact; only a check of the content
    // can notice it.
    flipped[flipped.size() / 2] ^= std::byte{0x40};
    EXPECT_FALSE(NavMesh::load(flipped));
    EXPECT_FALSE(NavMesh::load(std::span(bytes).first(bytes.size() - 7)));
    EXPECT_FALSE(NavMesh::load(std::span(bytes).first(10)));
    EXPECT_FALSE(NavMesh::load({}));
    // Four bad inputs, four lines: a changed bit, a cut tail, ten bytes and nothing at all.
    EXPECT_EQ(cap.count("[Navigation] Baked navigation mesh rejected"), 4u);
}

TEST(NavMesh, LargeScenesAreTiled) {
    NavGeometry g;
    g.add_box({0, -0.1f, 0}, {120, 0.2f, 60});
    NavBuildSettings s;
    s.tile_size = 32;
    auto mesh = NavMesh::build(g, s);
    ASSERT_TRUE(mesh);
    NavPath path;
    EXPECT_TRUE(mesh->find_path({-55, 0, -25}, {55, 0, 25}, kAllAreas, path));
    auto corners = mesh->corners(path);
    // The ends are 110 apart in x and 50 in z, so about 120.8 in a straight line. Comparing the
    // first and last corner shows that the path reaches the far side across the tiles.
    EXPECT_NEAR(distance(corners.front(), corners.back()), std::sqrt(110.0f * 110 + 50 * 50), 0.5f);
}

TEST(NavMesh, NothingWalkableIsAnError) {
    LogCapture cap;
    NavGeometry wall;
    // The triangle stands upright in the plane z = 0, so there is geometry but no surface to stand
    // on. The empty geometry below must fail the same way.
    wall.add_mesh(std::vector<Vector3>{{0, 0, 0}, {0, 3, 0}, {3, 0, 0}}, std::vector<std::uint32_t>{0, 1, 2});
    EXPECT_FALSE(NavMesh::build(wall));
    EXPECT_FALSE(NavMesh::build({}));
    EXPECT_TRUE(cap.contains("[Navigation]"));
}

}  // namespace
}  // namespace engine
