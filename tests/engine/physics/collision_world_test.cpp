/*
 * Exercises the collision world through its public calls: trigger events between updates, sphere
 * overlaps, ray casts and sliding movement. Bodies are described by a `BodyDesc`, created in the
 * world and addressed afterwards by id. Trigger events depend on what the previous update saw, so
 * those cases run as scripts of one action followed by one update; the other queries answer from
 * the current state at once. Distances are chosen so that the expected numbers can be worked out
 * by hand from sizes and radii.
 */
#include "engine/physics/collision_world.h"

#include <gtest/gtest.h>

#include "engine/base/log.h"

#include <cmath>
#include <string>

namespace engine {
namespace {

// `size` is the full edge length, so a box of size 2 reaches 1 to each side of `at`.
BodyDesc box(Vector3 at, Vector3 size, int layer = 0, bool trigger = false) {
    BodyDesc d;
    d.shape.geometry = BoxShape{size};
    d.pose.position = at;
    d.layer = layer;
    d.trigger = trigger;
    return d;
}

BodyDesc sphere(Vector3 at, float radius, int layer = 0) {
    BodyDesc d;
    d.shape.geometry = SphereShape{radius};
    d.pose.position = at;
    d.layer = layer;
    return d;
}

// `height` is the full length with both round caps: radius 0.5 and height 4 put the cap centres
// 1.5 from the middle.
BodyDesc capsule(Vector3 at, float radius, float height, int layer = 0) {
    BodyDesc d;
    d.shape.geometry = CapsuleShape{radius, height};
    d.pose.position = at;
    d.layer = layer;
    return d;
}

void move_to(CollisionWorld& world, BodyId id, Vector3 at) {
    // Starts from the current pose so that rotation and scale are kept.
    Pose p = world.pose(id);
    p.position = at;
    world.set_pose(id, p);
}

// A trigger box at the origin and a ball that the steps of a case push around.
struct TriggerFixture {
    // Comes first because the initialisers of the two ids below create their bodies in it.
    CollisionWorld world;
    BodyId trigger = world.create(box({0, 0, 0}, {2, 2, 2}, 0, true));
    BodyId ball = world.create(sphere({5, 0, 0}, 0.5f));

    // Runs one update and turns its events into text joined by commas. An update without events
    // gives an empty string, so a pair reported twice would show up as "enter,enter".
    std::string step() {
        std::vector<TriggerPair> events;
        world.update_triggers(events);
        std::string out;
        for (const TriggerPair& e : events) {
            if (!out.empty()) out += ",";
            out += e.event == TriggerEvent::Enter ? "enter" : e.event == TriggerEvent::Stay ? "stay" : "exit";
        }
        return out;
    }
};

struct TriggerCase {
    const char* name;
    std::vector<void (*)(TriggerFixture&)> actions;  // one per step, before it
    // Must be as long as `actions`, since the test reads both with the same index.
    std::vector<std::string> expected;               // events of each step
};

void nothing(TriggerFixture&) {}
void move_in(TriggerFixture& f) { move_to(f.world, f.ball, {0.5f, 0, 0}); }
void move_out(TriggerFixture& f) { move_to(f.world, f.ball, {5, 0, 0}); }
void touch_face(TriggerFixture& f) { move_to(f.world, f.ball, {1.45f, 0, 0}); }
void disable_ball(TriggerFixture& f) { f.world.set_enabled(f.ball, false); }
void enable_ball(TriggerFixture& f) { f.world.set_enabled(f.ball, true); }
void disable_trigger(TriggerFixture& f) { f.world.set_enabled(f.trigger, false); }
void enable_trigger(TriggerFixture& f) { f.world.set_enabled(f.trigger, true); }
void destroy_ball(TriggerFixture& f) { f.world.destroy(f.ball); }
void spawn_inside(TriggerFixture& f) {
    f.world.destroy(f.ball);
    // Stores the new id, because the old one went stale with the destroyed body and a later action
    // would have no effect through it.
    f.ball = f.world.create(sphere({0, 0, 0}, 0.5f));
}
void ball_as_second_trigger(TriggerFixture& f) {
    // With both bodies being triggers, the pair must still be reported once and not once from each
    // side.
    f.world.set_trigger(f.ball, true);
    move_in(f);
}
void separate_layers(TriggerFixture& f) {
    // The box stays on layer 0, so switching off the pair 0 and 4 is enough to keep the two apart
    // when the ball moves in.
    f.world.set_layer(f.ball, 4);
    f.world.set_layers_collide(0, 4, false);
}

class TriggerSteps : public testing::TestWithParam<TriggerCase> {};

TEST_P(TriggerSteps, ReportsEventsOnTheirSteps) {
    const TriggerCase& c = GetParam();
    // A new world for each case, so changed layers and leftover pairs cannot reach the next one.
    TriggerFixture f;
    for (std::size_t i = 0; i < c.actions.size(); ++i) {
        c.actions[i](f);
        EXPECT_EQ(f.step(), c.expected[i]) << c.name << " step " << i;
    }
}

INSTANTIATE_TEST_SUITE_P(
    CollisionWorld, TriggerSteps,
    testing::Values(TriggerCase{"move in and out",
                                {nothing, move_in, nothing, move_out, nothing},
                                {"", "enter", "stay", "exit", ""}},
                    TriggerCase{"touching the face counts", {touch_face, move_out}, {"enter", "exit"}},
                    TriggerCase{"disable inside drops silently, enable inside enters",
                                {move_in, disable_ball, nothing, enable_ball},
                                {"enter", "", "", "enter"}},
                    TriggerCase{"trigger disabled around the ball",
                                {move_in, disable_trigger, enable_trigger},
                                {"enter", "", "enter"}},
                    TriggerCase{"destroy inside drops silently", {move_in, destroy_ball, nothing}, {"enter", "", ""}},
                    TriggerCase{"spawn inside enters", {nothing, spawn_inside, nothing}, {"", "enter", "stay"}},
                    TriggerCase{"two triggers make one pair", {ball_as_second_trigger, nothing}, {"enter", "stay"}},
                    TriggerCase{"layers that do not touch", {separate_layers, move_in}, {"", ""}}),
    [](const testing::TestParamInfo<TriggerCase>& info) {
        // GoogleTest accepts only letters, digits and underscores in these names, while the case
        // names hold spaces and commas. The cast is needed because `isalnum` is undefined for
        // negative `char` values.
        std::string name = info.param.name;
        for (char& ch : name)
            if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
        return name;
    });

TEST(CollisionWorld, SolidPairsAreNotTriggers) {
    CollisionWorld world;
    world.create(box({0, 0, 0}, {2, 2, 2}));
    world.create(sphere({0, 0, 0}, 0.5f));
    std::vector<TriggerPair> events;
    world.update_triggers(events);
    // The sphere lies inside the box, so the lack of events comes from neither body being a
    // trigger, not from a missing contact.
    EXPECT_TRUE(events.empty());
}

TEST(CollisionWorld, EventsNameBothBodies) {
    CollisionWorld world;
    BodyId a = world.create(sphere({0, 0, 0}, 0.5f));
    BodyId t = world.create(box({0, 0, 0}, {2, 2, 2}, 0, true));
    std::vector<TriggerPair> events;
    // Bodies that overlap from the start are reported by the very first update.
    world.update_triggers(events);
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].first, a);
    EXPECT_EQ(events[0].second, t);
}

TEST(CollisionWorld, OverlapSphereFiltersLayersAndKeepsBodyOrder) {
    CollisionWorld world;
    world.create(box({10, 0, 0}, {1, 1, 1}, 3));
    BodyId b = world.create(sphere({1, 0, 0}, 0.5f, 3));
    BodyId other_layer = world.create(sphere({0, 1, 0}, 0.5f, 5));
    BodyId trigger = world.create(box({-1, 0, 0}, {1, 1, 1}, 3, true));
    BodyId touching = world.create(capsule({0, 0, 2.5f}, 0.5f, 2, 3));  // surface exactly at 2
    BodyId off = world.create(sphere({0, 0, -1}, 0.5f, 3));
    // It lies well within the query on the right layer, so being disabled is the only reason for
    // it to be left out.
    world.set_enabled(off, false);

    // Triggers are included, and a surface at exactly the query radius counts as touching. The ids
    // come back in the order in which the bodies were created.
    EXPECT_EQ(world.overlap_sphere({0, 0, 0}, 2, layer_bit(3)), (std::vector<BodyId>{b, trigger, touching}));
    EXPECT_EQ(world.overlap_sphere({0, 0, 0}, 2, layer_bit(5)), (std::vector<BodyId>{other_layer}));
    EXPECT_EQ(world.overlap_sphere({0, 0, 0}, 2, layer_bit(3) | layer_bit(5)).size(), 4u);
    EXPECT_TRUE(world.overlap_sphere({0, 0, 0}, 2, 0).empty());
    // With 1.9 the capsule surface at 2 is out of reach and just that body drops out.
    EXPECT_TRUE(world.overlap_sphere({0, 0, 0}, 1.9f, layer_bit(3)) == (std::vector<BodyId>{b, trigger}));
}

// The sphere query measures turned, scaled and offset primitives on their own
// shapes: a probe just short of a surface misses, one just past it touches.
TEST(CollisionWorld, OverlapSphereOnTurnedScaledAndOffsetPrimitives) {
    struct Case {
        const char* what;
        Vector3 probe;
        float radius;
        bool hit;
    };
    CollisionWorld world;
    // A capsule lying along x (radius 0.5, caps at x = +-1.5), centred at (0, 3, 0).
    BodyDesc lying = capsule({0, 3, 0}, 0.5f, 4);
    // Turning 90 degrees about z lays the capsule's upright axis along x.
    lying.pose.rotation = Quaternion::euler(0, 0, 90);
    // A 2 x 2 x 2 box scaled to 4 x 2 x 2 and turned 90 degrees about y: it reaches +-2 along z.
    BodyDesc turned = box({10, 0, 0}, {2, 2, 2});
    turned.pose.scale = {2, 1, 1};
    turned.pose.rotation = Quaternion::euler(0, 90, 0);
    // A sphere of radius 0.5 scaled 2 (radius 1) whose centre sits 1 m above its object.
    BodyDesc raised = sphere({20, 0, 0}, 0.5f);
    // The offset is scaled with the object: 0.5 x 2 = 1, so the sphere covers y from 0 to 2.
    raised.shape.center = {0, 0.5f, 0};
    raised.pose.scale = {2, 2, 2};
    const BodyId a = world.create(lying), b = world.create(turned), c = world.create(raised);

    // Most probes stop 0.05 before or past a surface. The capsule end at (1.9, 3.4) is 0.57 from
    // the cap centre, beyond 0.5 + 0.05, though a box around the capsule would contain it. The box
    // corner hits at gaps of 0.55 per axis (0.95 along the diagonal) and misses at 0.6 (1.04),
    // though 0.6 is below the radius on any single axis.
    const Case cases[] = {
        {"capsule side", {0, 3.5f + 0.95f, 0}, 1.0f, true},
        {"capsule side, short", {0, 3.5f + 1.05f, 0}, 1.0f, false},
        {"capsule cap", {1.5f + 0.5f + 0.95f, 3, 0}, 1.0f, true},
        {"capsule cap, short", {1.5f + 0.5f + 1.05f, 3, 0}, 1.0f, false},
        {"capsule end, not yet round", {1.5f + 0.4f, 3 + 0.4f, 0}, 0.05f, false},
        {"box long side", {10, 0, 2.95f}, 1.0f, true},
        {"box long side, short", {10, 0, 3.05f}, 1.0f, false},
        {"box short side", {11.95f, 0, 0}, 1.0f, true},
        {"box short side, short", {12.05f, 0, 0}, 1.0f, false},
        {"box corner", {11.55f, 1.55f, 2.55f}, 1.0f, true},
        {"box corner, diagonal miss", {11.6f, 1.6f, 2.6f}, 1.0f, false},
        {"inside the box", {10, 0, 1}, 0.1f, true},
        {"raised sphere top", {20, 2.95f, 0}, 1.0f, true},
        {"raised sphere top, short", {20, 3.05f, 0}, 1.0f, false},
        {"raised sphere bottom", {20, -0.95f, 0}, 1.0f, true},
        {"below the raised sphere", {20, -1.05f, 0}, 1.0f, false},
    };
    for (const Case& k : cases) {
        const std::vector<BodyId> found = world.overlap_sphere(k.probe, k.radius, kAllLayers);
        // The three bodies stand 10 apart, so a probe can reach one at most.
        EXPECT_EQ(found.size(), k.hit ? 1u : 0u) << k.what;
        if (k.hit && found.size() == 1) {
            EXPECT_TRUE(found[0] == a || found[0] == b || found[0] == c) << k.what;
        }
    }
}

TEST(CollisionWorld, RayCastNearestWithMaskAndDistance) {
    CollisionWorld world;
    BodyId near_wall = world.create(box({5, 0, 0}, {1, 4, 4}, 1));
    BodyId far_wall = world.create(box({10, 0, 0}, {1, 4, 4}, 2));

    // The direction has length 2 on purpose of the check below: the distance is still 4.5 in world
    // units, the near face at 5 - 0.5, and not 2.25.
    auto hit = world.ray_cast({0, 0, 0}, {2, 0, 0}, CollisionWorld::kUnlimited, kAllLayers);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->body, near_wall);
    EXPECT_NEAR(hit->distance, 4.5f, 1e-4f);
    EXPECT_NEAR(hit->point.x, 4.5f, 1e-4f);
    EXPECT_NEAR(hit->normal.x, -1.0f, 1e-5f);

    // The near wall is on layer 1, so the ray passes through it to the one behind.
    hit = world.ray_cast({0, 0, 0}, {1, 0, 0}, CollisionWorld::kUnlimited, layer_bit(2));
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->body, far_wall);
    // The limit ends the ray 0.1 before the near face.
    EXPECT_FALSE(world.ray_cast({0, 0, 0}, {1, 0, 0}, 4.4f, kAllLayers));
    EXPECT_FALSE(world.ray_cast({0, 0, 0}, {1, 0, 0}, CollisionWorld::kUnlimited, layer_bit(7)));
    EXPECT_FALSE(world.ray_cast({0, 0, 0}, {-1, 0, 0}, CollisionWorld::kUnlimited, kAllLayers));
}

TEST(CollisionWorld, RayStartingInsideACapsuleIgnoresIt) {
    CollisionWorld world;
    BodyId self = world.create(capsule({0, 1, 0}, 0.5f, 2));
    BodyId wall = world.create(box({0, 1, 6}, {4, 4, 1}));
    // The ray starts within the capsule, which is skipped, and the distance is that of the wall
    // face at 6 - 0.5.
    auto hit = world.ray_cast({0, 1.2f, 0}, {0, 0, 1}, CollisionWorld::kUnlimited, kAllLayers);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->body, wall);
    EXPECT_NEAR(hit->distance, 5.5f, 1e-4f);
    // From outside the same capsule is hit on its side and on its cap.
    hit = world.ray_cast({0, 1, -3}, {0, 0, 1}, CollisionWorld::kUnlimited, kAllLayers);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->body, self);
    EXPECT_NEAR(hit->distance, 2.5f, 1e-4f);
    hit = world.ray_cast({0, 5, 0}, {0, -1, 0}, CollisionWorld::kUnlimited, kAllLayers);
    ASSERT_TRUE(hit);
    // Centre 1 plus half the height of 2 puts the top of the cap at y = 2.
    EXPECT_NEAR(hit->point.y, 2.0f, 1e-4f);
    EXPECT_NEAR(hit->normal.y, 1.0f, 1e-5f);
}

TEST(CollisionWorld, RayCastAllSortsByDistanceOneHitPerBody) {
    CollisionWorld world;
    // Created out of order along the ray, so creation order cannot pass for distance order.
    BodyId c = world.create(sphere({9, 0, 0}, 1));
    BodyId a = world.create(box({3, 0, 0}, {1, 1, 1}));
    BodyId t = world.create(box({6, 0, 0}, {1, 1, 1}, 0, true));
    world.create(box({6, 5, 0}, {1, 1, 1}));
    auto hits = world.ray_cast_all({0, 0, 0}, {1, 0, 0}, CollisionWorld::kUnlimited, kAllLayers);
    ASSERT_EQ(hits.size(), 3u);
    EXPECT_EQ(hits[0].body, a);
    EXPECT_EQ(hits[1].body, t);
    EXPECT_EQ(hits[2].body, c);
    EXPECT_NEAR(hits[2].distance, 8.0f, 1e-4f);
    // The second box begins at 5.5 and is cut off by the limit of 5; the first, at 2.5, remains.
    EXPECT_EQ(world.ray_cast_all({0, 0, 0}, {1, 0, 0}, 5, kAllLayers).size(), 1u);
}

TEST(CollisionWorld, RotatedAndScaledBoxes) {
    CollisionWorld world;
    BodyDesc d = box({0, 0, 5}, {1, 1, 1});
    d.pose.rotation = Quaternion::angle_axis(45, {0, 1, 0});
    d.pose.scale = {2, 2, 2};
    world.create(d);
    auto hit = world.ray_cast({0, 0, 0}, {0, 0, 1}, CollisionWorld::kUnlimited, kAllLayers);
    ASSERT_TRUE(hit);
    // The half diagonal is 1.41, which gives 3.59. Ignoring the rotation would give 4, and
    // ignoring the scale 4.29.
    EXPECT_NEAR(hit->distance, 5 - std::sqrt(2.0f), 1e-4f);  // the corner of a 2x2 box turned 45 degrees
}

TEST(CollisionWorld, MeshIsHitFromTheFrontOnly) {
    // One floor quad at y = 0 whose front faces up.
    std::vector<Vector3> vertices{{-5, 0, -5}, {5, 0, -5}, {5, 0, 5}, {-5, 0, 5}};
    // The winding decides the front: vertices 0, 2, 1 in this order give a normal along +y.
    std::vector<std::uint32_t> indices{0, 2, 1, 0, 3, 2};
    auto mesh = std::make_shared<TriangleMesh>(vertices, indices);
    CollisionWorld world;
    BodyDesc d;
    d.shape.geometry = MeshShape{mesh};
    // Stretches the quad from 5 to 10 in x and z, so the ray at x = 8 meets it.
    d.pose.scale = {2, 1, 2};
    BodyId floor = world.create(d);
    auto hit = world.ray_cast({8, 3, 0}, {0, -1, 0}, CollisionWorld::kUnlimited,
                              kAllLayers);  // inside only when scaled
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->body, floor);
    EXPECT_NEAR(hit->distance, 3.0f, 1e-4f);
    EXPECT_NEAR(hit->normal.y, 1.0f, 1e-5f);
    EXPECT_FALSE(world.ray_cast({0, -3, 0}, {0, 1, 0}, CollisionWorld::kUnlimited, kAllLayers));
    // The overlap query needs no ray direction: the sphere's lowest point is at -0.1, just through
    // the floor.
    EXPECT_EQ(world.overlap_sphere({0, 0.4f, 0}, 0.5f, kAllLayers), (std::vector<BodyId>{floor}));
}

TEST(CollisionWorld, MeshWithBadIndicesKeepsTheGoodTriangles) {
    std::vector<Vector3> vertices{{-1, 0, -1}, {1, 0, -1}, {0, 0, 1}};
    // Three groups: 0, 2, 1 is good, 0, 7, 1 names a vertex beyond the three given, and the lone 2
    // at the end makes no triangle and is not counted in the message.
    std::vector<std::uint32_t> indices{0, 2, 1, 0, 7, 1, 2};
    LogCapture cap;
    TriangleMesh mesh(vertices, indices);
    EXPECT_EQ(mesh.triangle_count(), 1u);
    EXPECT_TRUE(cap.contains("[Physics] Mesh collider: dropped 1 triangles"));
    CollisionWorld world;
    BodyDesc d;
    d.shape.geometry = MeshShape{
        std::make_shared<TriangleMesh>(std::span<const Vector3>{}, std::span<const std::uint32_t>{})};
    // A mesh without triangles is accepted as a body and simply never hit.
    world.create(d);
    EXPECT_FALSE(world.ray_cast({0, 3, 0}, {0, -1, 0}, CollisionWorld::kUnlimited, kAllLayers));
}

TEST(CollisionWorld, MoveAndSlideAlongAWall) {
    CollisionWorld world;
    world.create(box({0, 1, 3}, {20, 2, 1}));          // wall across z = 2.5
    world.create(box({4, 1, 1}, {1, 2, 1}, 0, true));  // triggers never block
    BodyId mover = world.create(capsule({0, 1, 0}, 0.5f, 2));
    Vector3 moved = world.move_and_slide(mover, {3, 0, 3});
    // The wall face at 2.5 less the capsule radius 0.5.
    EXPECT_NEAR(world.pose(mover).position.z, 2.0f, 0.01f);  // stopped at the wall
    EXPECT_GT(world.pose(mover).position.x, 2.5f);           // and slid along it
    // The result is the movement really made, not the (3, 0, 3) asked for.
    EXPECT_EQ(moved, (world.pose(mover).position - Vector3{0, 1, 0}));
}

TEST(CollisionWorld, MoveAndSlideLeavesAnOverlap) {
    CollisionWorld world;
    world.create(box({0, 1, 0}, {2, 2, 2}));
    BodyId mover = world.create(sphere({0.8f, 1, 0}, 0.5f));
    world.move_and_slide(mover, {0, 0, 0.1f});
    // The sphere starts inside the box, whose nearest face is at x = 1. It is pushed out through
    // that face until its centre is a radius beyond, at 1.5, although the move asked for nothing
    // along x.
    EXPECT_GE(world.pose(mover).position.x, 1.5f - 0.01f);
}

TEST(CollisionWorld, StaleIdsAreIgnored) {
    CollisionWorld world;
    BodyId a = world.create(sphere({0, 0, 0}, 1));
    world.destroy(a);
    BodyId b = world.create(sphere({0, 0, 0}, 1));
    // The freed slot is used again, so the index alone cannot tell the two ids apart.
    EXPECT_EQ(a.index, b.index);
    EXPECT_FALSE(world.alive(a));
    // Destroying through the old id must leave the new body in the same slot untouched.
    world.destroy(a);
    EXPECT_TRUE(world.alive(b));
    EXPECT_EQ(world.body_count(), 1u);
}

}  // namespace
}  // namespace engine
