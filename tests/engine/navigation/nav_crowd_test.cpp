/*
 * Builds small navigation meshes from boxes and drives crowd agents over them in fixed steps,
 * checking where they end up, how fast they move and which routes they may use. A case builds
 * geometry, hands it to the fixture, adds agents and gives them destinations; nothing walks until
 * `run` or `update` advances the crowd, while `move`, `warp` and `project` act at once. Per-step
 * rules, such as never crossing a wall, are gathered by lambdas that keep the worst value seen and
 * are judged after the run.
 */
#include "engine/navigation/nav_crowd.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>

namespace engine {
namespace {

constexpr float kStep = 1.0f / 60.0f;

// The floor box is 0.2 thick and centred at y = -0.1, so its top lies at y = 0, and it spans
// -12..12 in x and z. Expected heights and the off-mesh points in the cases rest on these numbers.
NavGeometry floor_with(std::function<void(NavGeometry&)> extra = {}) {
    NavGeometry g;
    g.add_box({0, -0.1f, 0}, {24, 0.2f, 24});
    if (extra) extra(g);
    return g;
}

// Spans x in -1..1 and z in -6..6, which leaves a way round at both ends of the floor.
void wall(NavGeometry& g) { g.add_box({0, 1, 0}, {2, 2, 12}); }

// Two rooms joined only by a door gap (|z| < 1.5) at x = 0, marked area 3.
void door(NavGeometry& g) {
    // Centre -6.75 with length 10.5 covers z from -12 to -1.5, and its twin covers 1.5 to 12, so
    // the walls reach the floor edges and the gap is the sole way through. The volume covers x in
    // -1.5..1.5, wider than the 1 thick wall, so the area begins before the gap itself.
    g.add_box({0, 1, -6.75f}, {1, 2, 10.5f});
    g.add_box({0, 1, 6.75f}, {1, 2, 10.5f});
    g.volumes.push_back({{0, 0, 0}, {3, 2, 3}, {}, 3});
}

struct CrowdFixture {
    // Declared before `crowd` so that it is destroyed after it: the crowd is built from this mesh.
    // If the build fails both pointers stay null, which is what `ASSERT_TRUE(f.mesh)` catches
    // before the crowd is used.
    std::unique_ptr<NavMesh> mesh;
    std::unique_ptr<NavCrowd> crowd;

    explicit CrowdFixture(const NavGeometry& g) : mesh(NavMesh::build(g)) {
        if (mesh) crowd = std::make_unique<NavCrowd>(*mesh);
    }
    // Runs until every agent stopped steering or the time is up; calls `watch` every step.
    float run(float seconds, const std::function<void()>& watch = {}) {
        float t = 0;
        for (; t < seconds; t += kStep) {
            crowd->update(kStep);
            // Called after the update, so a watcher sees the state the step has just produced and
            // never the starting state.
            if (watch) watch();
        }
        return t;
    }
};

float flat_distance(Vector3 a, Vector3 b) { return std::hypot(a.x - b.x, a.z - b.z); }

TEST(NavCrowd, WalksAroundTheWallToItsGoal) {
    CrowdFixture f(floor_with(wall));
    ASSERT_TRUE(f.mesh);
    AgentId a = f.crowd->add({-5, 0, 0}, {});
    ASSERT_TRUE(f.crowd->on_mesh(a));
    ASSERT_TRUE(f.crowd->set_destination(a, {5, 0, 0}));
    const float start_remaining = f.crowd->remaining_distance(a);
    // The straight line is 10 long. By way of the bare wall corners it is about 7.2 + 2 + 7.2 =
    // 16.4, so a value over 14 can only come from a route round the end.
    EXPECT_GT(start_remaining, 14.0f);  // around the wall, not through it
    float max_z = 0;
    bool crossed_wall = false;
    f.run(12, [&] {
        Vector3 p = f.crowd->position(a);
        max_z = std::max(max_z, std::abs(p.z));
        // Sticky flag: one step inside the wall's footprint fails the case even if the agent comes
        // out again.
        crossed_wall = crossed_wall || (std::abs(p.x) < 1.0f && std::abs(p.z) < 6.0f);
    });
    EXPECT_LT(flat_distance(f.crowd->position(a), {5, 0, 0}), 0.05f);
    EXPECT_FALSE(crossed_wall);
    EXPECT_GT(max_z, 6.0f);
    EXPECT_LT(f.crowd->remaining_distance(a), 0.05f);
    EXPECT_LT(f.crowd->velocity(a).length(), 0.05f);
}

TEST(NavCrowd, SpeedAccelerationAndStoppingDistance) {
    CrowdFixture f(floor_with());
    NavAgentParams p;
    p.speed = 4;
    p.acceleration = 8;
    p.stopping_distance = 2;
    AgentId a = f.crowd->add({-8, 0, 0}, p);
    f.crowd->set_destination(a, {8, 0, 0});
    f.run(0.25f);
    // One step adds 8 / 60 = 0.13 to the speed, so the tolerance of 0.15 allows for one step more
    // or less from adding up float time.
    EXPECT_NEAR(f.crowd->velocity(a).length(), 2.0f, 0.15f);  // 8 m/s^2 for a quarter second
    float top = 0;
    f.run(6, [&] { top = std::max(top, f.crowd->velocity(a).length()); });
    EXPECT_NEAR(top, 4.0f, 0.01f);
    // The agent rests at about x = 6. The distance still to go is counted to the destination
    // itself, not to the stopping point, so it reads 2 and not 0.
    EXPECT_NEAR(flat_distance(f.crowd->position(a), {8, 0, 0}), 2.0f, 0.05f);
    EXPECT_NEAR(f.crowd->remaining_distance(a), 2.0f, 0.05f);
}

TEST(NavCrowd, StopKeepsThePathAndResumeFollowsIt) {
    CrowdFixture f(floor_with());
    AgentId a = f.crowd->add({-8, 0, 0}, {});
    f.crowd->set_destination(a, {8, 0, 0});
    f.run(1);
    f.crowd->set_stopped(a, true);
    Vector3 held = f.crowd->position(a);
    f.run(1);
    // Exact equality is intended: a stopped agent must not drift at all, and its speed is zero at
    // once instead of braking down.
    EXPECT_EQ(f.crowd->position(a), held);
    EXPECT_EQ(f.crowd->velocity(a).length(), 0.0f);
    EXPECT_TRUE(f.crowd->has_path(a));
    f.crowd->set_stopped(a, false);
    f.run(6);
    EXPECT_LT(flat_distance(f.crowd->position(a), {8, 0, 0}), 0.05f);
}

// Two agents head-on along z = 0: whoever yields leaves the line, the other keeps it.
struct PriorityCase {
    const char* name;
    // A lower number is more important: 10 against 60 makes the agent with 60 give way.
    int left, right;
    bool left_yields, right_yields;
};

class PriorityYielding : public testing::TestWithParam<PriorityCase> {};

TEST_P(PriorityYielding, OnlyTheLessImportantGivesWay) {
    const PriorityCase& c = GetParam();
    CrowdFixture f(floor_with());
    NavAgentParams lp, rp;
    lp.priority = c.left;
    rp.priority = c.right;
    AgentId left = f.crowd->add({-8, 0, 0}, lp);
    AgentId right = f.crowd->add({8, 0, 0}, rp);
    f.crowd->set_destination(left, {8, 0, 0});
    f.crowd->set_destination(right, {-8, 0, 0});
    // `closest` starts above the largest distance the floor allows (about 34), so the first step
    // always replaces it.
    float left_off = 0, right_off = 0, closest = 100;
    f.run(10, [&] {
        left_off = std::max(left_off, std::abs(f.crowd->position(left).z));
        right_off = std::max(right_off, std::abs(f.crowd->position(right).z));
        closest = std::min(closest, flat_distance(f.crowd->position(left), f.crowd->position(right)));
    });
    // Both directions are checked: the yielding agent must leave the line by more than 0.3, and
    // the other must stay within it.
    EXPECT_EQ(left_off > 0.3f, c.left_yields) << "left strayed " << left_off;
    EXPECT_EQ(right_off > 0.3f, c.right_yields) << "right strayed " << right_off;
    EXPECT_GT(closest, 0.9f);  // they pass without overlapping much (radii 0.5 each)
    EXPECT_LT(flat_distance(f.crowd->position(left), {8, 0, 0}), 0.1f);
    EXPECT_LT(flat_distance(f.crowd->position(right), {-8, 0, 0}), 0.1f);
}

INSTANTIATE_TEST_SUITE_P(NavCrowd, PriorityYielding,
                         testing::Values(PriorityCase{"left_more_important", 10, 60, false, true},
                                         PriorityCase{"right_more_important", 60, 10, true, false},
                                         PriorityCase{"equal_share", 50, 50, true, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// Two idle agents placed overlapping (radii 0.5, 0.4 apart) are separated in one
// step: equals share the way out half and half, so together they never move more
// than the overlap; a less important one takes all of it, a more important none.
TEST(NavCrowd, OverlapIsSharedByPriority) {
    const struct {
        const char* name;
        int left, right;
        bool left_moves, right_moves;
    } cases[] = {
        {"equals", 50, 50, true, true},
        {"left more important", 10, 60, false, true},
        {"right more important", 60, 10, true, false},
    };
    for (const auto& c : cases) {
        CrowdFixture f(floor_with());
        NavAgentParams lp, rp;
        lp.priority = c.left;
        rp.priority = c.right;
        const Vector3 left_start{-0.2f, 0, 0}, right_start{0.2f, 0, 0};
        AgentId left = f.crowd->add(left_start, lp);
        AgentId right = f.crowd->add(right_start, rp);
        // A single step, with no destinations set, so the whole movement measured comes from
        // pushing the two apart.
        f.crowd->update(kStep);
        const float left_moved = flat_distance(f.crowd->position(left), left_start);
        const float right_moved = flat_distance(f.crowd->position(right), right_start);
        // Radii 0.5 + 0.5 minus the 0.4 between the centres gives 0.6. The sum of both moves must
        // lie between 0.48 and 0.601, and equals must move the same, about 0.3 each at full
        // separation.
        const float overlap = 1.0f - 0.4f;
        EXPECT_EQ(left_moved > 0.05f, c.left_moves) << c.name << ": left moved " << left_moved;
        EXPECT_EQ(right_moved > 0.05f, c.right_moves) << c.name << ": right moved " << right_moved;
        EXPECT_LE(left_moved + right_moved, overlap + 1e-3f) << c.name << ": pushed past touching";
        EXPECT_GT(left_moved + right_moved, 0.8f * overlap) << c.name;
        if (c.left_moves && c.right_moves) {
            EXPECT_NEAR(left_moved, right_moved, 1e-3f) << c.name;
        }
    }
}

TEST(NavCrowd, ImportantAgentIsNotPushedByOthers) {
    CrowdFixture f(floor_with());
    NavAgentParams obstacle;
    obstacle.priority = 0;
    AgentId rock = f.crowd->add({0, 0, 0}, obstacle);
    // Starts 0.1 beside the line through the rock, so the meeting is not perfectly head-on.
    AgentId walker = f.crowd->add({-6, 0, 0.1f}, {});
    f.crowd->set_destination(walker, {6, 0, 0});
    Vector3 start = f.crowd->position(rock);
    f.run(8);
    EXPECT_EQ(f.crowd->position(rock), start);
    EXPECT_LT(flat_distance(f.crowd->position(walker), {6, 0, 0}), 0.1f);
}

TEST(NavCrowd, AreaMaskClosesTheDoor) {
    CrowdFixture f(floor_with(door));
    ASSERT_TRUE(f.mesh);
    NavAgentParams p;
    p.area_mask = 0b111;  // areas 0, 1, 2: the door (3) is closed
    AgentId a = f.crowd->add({-6, 0, 0}, p);
    NavPath path;
    // False means the goal was not reached, yet `path` is still filled with the part that leads
    // towards it. `set_destination` below relies on the same behaviour to walk the agent up to the
    // door.
    EXPECT_FALSE(f.crowd->compute_path(a, {6, 0, 0}, path));
    EXPECT_EQ(path.status, NavPath::Status::Partial);
    f.crowd->set_destination(a, {6, 0, 0});
    f.run(6);
    EXPECT_LT(f.crowd->position(a).x, -1.0f);  // waits before the door area

    p.area_mask |= 1u << 3;  // door opened
    // New parameters do not extend the partial path already held, so the case computes a full one
    // under the new mask and hands it over with `set_path`.
    f.crowd->set_params(a, p);
    EXPECT_TRUE(f.crowd->compute_path(a, {6, 0, 0}, path));
    EXPECT_TRUE(f.crowd->set_path(a, path));
    f.run(6);
    EXPECT_LT(flat_distance(f.crowd->position(a), {6, 0, 0}), 0.05f);
}

TEST(NavCrowd, DoorClosingMidPathStopsTheAgentBeforeIt) {
    CrowdFixture f(floor_with(door));
    AgentId a = f.crowd->add({-8, 0, 0}, {});
    f.crowd->set_destination(a, {6, 0, 0});
    f.run(0.5f);
    // Starts from the agent's current parameters so that only the mask changes. No new destination
    // is given afterwards: the mask has to take effect on the path already being walked.
    NavAgentParams p = f.crowd->params(a);
    p.area_mask = 0b111;
    f.crowd->set_params(a, p);
    f.run(6);
    EXPECT_LT(f.crowd->position(a).x, -1.0f);
}

TEST(NavCrowd, MoveIsClampedToTheMeshAndMask) {
    CrowdFixture f(floor_with(door));
    NavAgentParams p;
    p.area_mask = 0b111;
    AgentId a = f.crowd->add({-4, 0, 0}, p);
    // Sixty moves of 0.1 ask for 6 in total, which would carry the agent from x = -4 to x = 2,
    // beyond the wall, if nothing stopped it.
    for (int i = 0; i < 60; ++i) f.crowd->move(a, {0.1f, 0, 0});
    EXPECT_LT(f.crowd->position(a).x, -1.0f);  // the door area stops it
    // At z = 6 there is solid wall ahead, and the default parameters leave the mask out of it, so
    // geometry alone stops this one.
    AgentId b = f.crowd->add({-4, 0, 6}, {});
    for (int i = 0; i < 60; ++i) f.crowd->move(b, {0.1f, 0, 0});
    EXPECT_LT(f.crowd->position(b).x, -0.9f);  // the wall stops it (face at -0.5, radius 0.5)
    EXPECT_GT(f.crowd->position(b).x, -1.2f);
}

TEST(NavCrowd, OffTheMeshUntilWarpedOnto) {
    CrowdFixture f(floor_with());
    AgentId a = f.crowd->add({50, 0, 0}, {});
    EXPECT_FALSE(f.crowd->on_mesh(a));
    EXPECT_FALSE(f.crowd->set_destination(a, {0, 0, 0}));
    EXPECT_FALSE(f.crowd->move(a, {1, 0, 0}));
    // The point is 1 above the floor; warping drops it onto the mesh. Height is compared loosely
    // (0.25) and the horizontal position tightly, since the mesh only approximates the floor
    // height.
    EXPECT_TRUE(f.crowd->warp(a, {3, 1, 3}));
    EXPECT_TRUE(f.crowd->on_mesh(a));
    EXPECT_NEAR(f.crowd->position(a).x, 3, 1e-3f);
    EXPECT_NEAR(f.crowd->position(a).y, 0, 0.25f);
}

TEST(NavCrowd, ProjectKeepsTheDestination) {
    CrowdFixture f(floor_with(wall));
    AgentId a = f.crowd->add({-5, 0, 0}, {});
    f.crowd->set_destination(a, {5, 0, 0});
    f.run(0.5f);
    // Unlike a fresh placement, projecting keeps the path, so the agent goes on to (5, 0, 0) from
    // its new place without another `set_destination`.
    EXPECT_TRUE(f.crowd->project(a, {-5, 3, -8}));  // lifted and moved by hand
    EXPECT_NEAR(f.crowd->position(a).z, -8, 1e-3f);
    EXPECT_NEAR(f.crowd->position(a).y, 0, 0.25f);
    EXPECT_TRUE(f.crowd->has_path(a));
    f.run(8);
    EXPECT_LT(flat_distance(f.crowd->position(a), {5, 0, 0}), 0.05f);
    EXPECT_FALSE(f.crowd->project(a, {60, 0, 0}));
}

TEST(NavCrowd, ResetPathBrakesToAStop) {
    CrowdFixture f(floor_with());
    AgentId a = f.crowd->add({-8, 0, 0}, {});
    f.crowd->set_destination(a, {8, 0, 0});
    f.run(2);
    // The path is gone at once, but the speed is not: it falls over the following updates, hence
    // the second run before velocity is checked.
    f.crowd->reset_path(a);
    EXPECT_FALSE(f.crowd->has_path(a));
    EXPECT_EQ(f.crowd->remaining_distance(a), 0.0f);
    f.run(1);
    EXPECT_LT(f.crowd->velocity(a).length(), 1e-3f);
}

TEST(NavCrowd, RemovedIdsAreStale) {
    CrowdFixture f(floor_with());
    AgentId a = f.crowd->add({0, 0, 0}, {});
    f.crowd->remove(a);
    AgentId b = f.crowd->add({1, 0, 0}, {});
    EXPECT_FALSE(f.crowd->alive(a));
    EXPECT_TRUE(f.crowd->alive(b));
    EXPECT_FALSE(f.crowd->set_destination(a, {3, 0, 0}));
    // Updating after a removal must also work with the stale id still held by the caller.
    f.run(0.1f);
}

}  // namespace
}  // namespace engine
