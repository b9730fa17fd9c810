/*
 * Runs small worlds through fixed steps and checks which trigger hooks fire, what spatial queries
 * return and how moving bodies behave. The trigger tests feed rows of one action and one expected
 * hook string to run_rows, which applies the action, steps the world once and compares the log
 * written by the TriggerLog components. The query tests build their scene through
 * QueryFixture::add and ask Physics directly. Collider poses are refreshed by a step or by
 * sync_transforms, so a test that moves an object does one of these before it looks again.
 */
#include "engine/physics/physics.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/physics/character_controller.h"
#include "engine/physics/collider.h"
#include "engine/physics/kinematic_body.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

constexpr float kFixed = 0.02f;  // the World's default fixed step: one per frame of this length

// Writes "<object>.<event>(<other object>)" for every trigger hook it receives.
class TriggerLog : public Component {
public:
    // Holds a reference to the caller's vector, so that vector has to stay alive for as long as
    // hooks can arrive. Several components may share one log, which is how the order of calls
    // between objects becomes visible.
    explicit TriggerLog(std::vector<std::string>& log) : log_(log) {}

protected:
    void on_trigger_enter(Collider& other) override { write("enter", other); }
    void on_trigger_stay(Collider& other) override { write("stay", other); }
    void on_trigger_exit(Collider& other) override { write("exit", other); }

private:
    void write(const char* what, Collider& other) { log_.push_back(name() + "." + what + "(" + other.name() + ")"); }
    std::vector<std::string>& log_;
};

// A 2 unit trigger box at the origin, spanning -1 to 1 on each axis, and a ball that starts
// outside it at x = 5. Both objects write to the same log, so one contact normally yields two
// entries, Zone's first.
struct TriggerFixture {
    // Declared before the world, so it is built earlier and destroyed later than the components
    // that refer to it.
    std::vector<std::string> log;
    World world;
    // Initialised from world, so it must stay below that member.
    Object& zone = world.create_object("Zone");
    Object* ball = nullptr;

    TriggerFixture() {
        zone.add_component<BoxCollider>().set_size({2, 2, 2});
        zone.get_component<BoxCollider>()->set_trigger(true);
        zone.add_component<TriggerLog>(log);
        ball = &spawn_ball({5, 0, 0});
    }
    Object& spawn_ball(Vector3 at) {
        Object& o = world.create_object("Ball");
        // The position is set before the collider is added, so the collider starts at the right
        // place.
        o.transform().set_position(at);
        o.add_component<SphereCollider>();
        o.add_component<TriggerLog>(log);
        return o;
    }
    // Clears the log first, so the result holds the hooks of this one step only, joined by single
    // spaces. An empty string means that no hook was called.
    std::string step() {
        log.clear();
        world.step(kFixed);
        std::string out;
        for (const std::string& line : log) out += (out.empty() ? "" : " ") + line;
        return out;
    }
};

struct Row {
    const char* action;
    std::function<void(TriggerFixture&)> act;
    const char* expected;  // hooks called in the step after the action
};

// Rows share one fixture and run in order, so each starts from the state the previous one left. A
// row's label is printed on failure, and the remaining rows still run.
void run_rows(TriggerFixture& f, const std::vector<Row>& rows) {
    for (const Row& row : rows) {
        row.act(f);
        EXPECT_EQ(f.step(), row.expected) << row.action;
    }
}

const auto nothing = [](TriggerFixture&) {};
const auto move_in = [](TriggerFixture& f) { f.ball->transform().set_position({0.5f, 0, 0}); };
const auto move_out = [](TriggerFixture& f) { f.ball->transform().set_position({5, 0, 0}); };

TEST(PhysicsTriggers, MoveInAndOut) {
    TriggerFixture f;
    run_rows(f, {{"apart", nothing, ""},
                 {"move in", move_in, "Zone.enter(Ball) Ball.enter(Zone)"},
                 {"stay", nothing, "Zone.stay(Ball) Ball.stay(Zone)"},
                 {"move out", move_out, "Zone.exit(Ball) Ball.exit(Zone)"},
                 {"apart again", nothing, ""}});
}

// Disabling a collider while it overlaps forgets the pair without an exit call, unlike moving it
// away. Enabling it again inside the zone counts as a new contact and gives enter, not stay.
TEST(PhysicsTriggers, DisableInsideDropsThePairSilently) {
    TriggerFixture f;
    auto* collider = f.ball->get_component<SphereCollider>();
    run_rows(f, {{"move in", move_in, "Zone.enter(Ball) Ball.enter(Zone)"},
                 {"disable the collider", [&](TriggerFixture&) { collider->set_enabled(false); }, ""},
                 {"move out while disabled", move_out, ""},
                 {"enable inside",
                  [&](TriggerFixture& t) {
                      move_in(t);
                      collider->set_enabled(true);
                  },
                  "Zone.enter(Ball) Ball.enter(Zone)"}});
}

TEST(PhysicsTriggers, DeactivateInsideDropsThePairSilently) {
    TriggerFixture f;
    run_rows(f, {{"move in", move_in, "Zone.enter(Ball) Ball.enter(Zone)"},
                 {"deactivate the ball", [](TriggerFixture& t) { t.ball->set_active(false); }, ""},
                 {"trigger switched off",
                  [](TriggerFixture& t) {
                      // Both changes happen before the same step, so the ball comes back when the
                      // zone is already off and no pair forms. The ball stays at x = 0.5, which is
                      // why switching the zone on in the next row gives enter.
                      t.ball->set_active(true);
                      t.zone.set_active(false);
                  },
                  ""},
                 {"trigger back on", [](TriggerFixture& t) { t.zone.set_active(true); },
                  "Zone.enter(Ball) Ball.enter(Zone)"}});
}

TEST(PhysicsTriggers, DestroyInsideDropsThePairSilently) {
    TriggerFixture f;
    run_rows(f, {{"move in", move_in, "Zone.enter(Ball) Ball.enter(Zone)"},
                 {"destroy the ball", [](TriggerFixture& t) { t.ball->destroy(); }, ""},
                 {"gone", nothing, ""}});
    // Only the zone's body is left, so destroying an object also removes its body from the
    // collision world.
    EXPECT_EQ(Physics::of(f.world).collision_world().body_count(), 1u);
}

TEST(PhysicsTriggers, SpawnedInsideEnters) {
    TriggerFixture f;
    run_rows(f, {{"new object inside",
                  [](TriggerFixture& t) {
                      t.ball->destroy();
                      // The pointer moves on to the new ball because the later rows use it after
                      // the old one is destroyed.
                      t.ball = &t.spawn_ball({0, 0, 0});
                  },
                  "Zone.enter(Ball) Ball.enter(Zone)"},
                 {"back to the pool", [](TriggerFixture& t) { t.ball->set_active(false); }, ""},
                 {"taken from the pool inside",
                  [](TriggerFixture& t) {
                      // Position first, then activation, as for an object reused from a pool: it
                      // has to appear at the new place and enter there.
                      t.ball->transform().set_position({0.2f, 0, 0});
                      t.ball->set_active(true);
                  },
                  "Zone.enter(Ball) Ball.enter(Zone)"}});
}

TEST(PhysicsTriggers, TeleportLeavesAndEntersAtOnce) {
    TriggerFixture f;
    // Has no TriggerLog, so a contact with it adds just the ball's own entry.
    Object& far_zone = f.world.create_object("FarZone");
    far_zone.transform().set_position({20, 0, 0});
    far_zone.add_component<BoxCollider>().set_trigger(true);
    run_rows(f, {{"move in", move_in, "Zone.enter(Ball) Ball.enter(Zone)"},
                 {"teleport",
                  [](TriggerFixture& t) {
                      // Switching off, moving and switching on all fall between two steps. The old
                      // pair is dropped silently as in the deactivation test, so the step reports
                      // the new zone's enter and no exit from Zone.
                      t.ball->set_active(false);
                      t.ball->transform().set_position({20, 0, 0});
                      t.ball->set_active(true);
                  },
                  "Ball.enter(FarZone)"}});
}

// The ball never moves here. Contacts change through collider and layer settings alone, and since
// both colliders stay enabled, losing a contact is reported with exit instead of being dropped
// silently.
TEST(PhysicsTriggers, RunTimeRadiusTriggerFlagAndLayers) {
    TriggerFixture f;
    auto* sphere = f.ball->get_component<SphereCollider>();
    // The ball's centre is at x = 5, so radius 4.2 brings its surface to 0.8, inside the zone's
    // face at 1.
    run_rows(f, {{"grow until it reaches the zone", [&](TriggerFixture&) { sphere->set_radius(4.2f); },
                  "Zone.enter(Ball) Ball.enter(Zone)"},
                 {"zone made solid: no trigger left in the pair",
                  [](TriggerFixture& t) { t.zone.get_component<BoxCollider>()->set_trigger(false); },
                  "Zone.exit(Ball) Ball.exit(Zone)"},
                 {"ball made a trigger", [&](TriggerFixture&) { sphere->set_trigger(true); },
                  "Zone.enter(Ball) Ball.enter(Zone)"},
                 {"layers that do not touch",
                  [](TriggerFixture& t) {
                      // The pair still overlaps in space. The zone is on layer 0 and the ball
                      // moves to layer 6, so the layer rule alone ends the contact.
                      Physics::of(t.world).set_layers_collide(0, 6, false);
                      t.ball->set_layer(6);
                  },
                  "Zone.exit(Ball) Ball.exit(Zone)"}});
}

struct QueryFixture : ::testing::Test {
    World world;
    // Bound to this fixture's world, so it must be declared after it.
    Physics& physics = Physics::of(world);

    // Sets position and layer before adding the component, so the collider can be queried at its
    // place without a step.
    template <class C>
    C& add(const char* name, Vector3 at, int layer) {
        Object& o = world.create_object(name);
        o.transform().set_position(at);
        o.set_layer(layer);
        return o.add_component<C>();
    }
    static std::vector<std::string> names(const std::vector<Collider*>& colliders) {
        std::vector<std::string> out;
        for (Collider* c : colliders) out.push_back(c->name());
        return out;
    }
};

// Triggers are found by queries like solid colliders, as Skill shows. Far, at x = 9, is out of
// reach of the radius 2 sphere, so the call without a mask finds the other three.
TEST_F(QueryFixture, OverlapSphereByLayerMask) {
    add<CapsuleCollider>("Enemy", {1, 0, 0}, 8);
    add<BoxCollider>("Wall", {0, 0, 1.5f}, 9);
    add<SphereCollider>("Skill", {-1, 0, 0}, 8).set_trigger(true);
    add<SphereCollider>("Far", {9, 0, 0}, 8);
    EXPECT_EQ(names(physics.overlap_sphere({0, 0, 0}, 2, layer_bit(8))), (std::vector<std::string>{"Enemy", "Skill"}));
    EXPECT_EQ(names(physics.overlap_sphere({0, 0, 0}, 2, layer_bit(9))), (std::vector<std::string>{"Wall"}));
    EXPECT_EQ(physics.overlap_sphere({0, 0, 0}, 2).size(), 3u);
}

TEST_F(QueryFixture, RayStartingInsideTheCastersCapsuleHitsWhatIsBeyond) {
    CapsuleCollider& self = add<CapsuleCollider>("Hero", {0, 0, 0}, 8);
    self.set_center({0, 1, 0});
    add<CapsuleCollider>("Enemy", {0, 0, 6}, 8).set_center({0, 1, 0});
    add<BoxCollider>("Wall", {0, 1, 3}, 9);
    // Hero is on layer 8 and so passes the mask, but the ray starts inside its capsule and does
    // not report it. The nearest hit is then Wall, whose near face is at 3 - 0.5 = 2.5.
    auto hit = physics.ray_cast({0, 1, 0}, {0, 0, 1}, Physics::kUnlimited, layer_bit(8) | layer_bit(9));
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider->name(), "Wall");
    EXPECT_NEAR(hit->distance, 2.5f, 1e-4f);
    hit = physics.ray_cast({0, 1, 0}, {0, 0, 1}, Physics::kUnlimited, layer_bit(8));
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider->name(), "Enemy");
    EXPECT_NEAR(hit->point.z, 5.5f, 1e-4f);
    // Enemy's surface is at 5.5, beyond the limit of 5, so nothing is hit.
    EXPECT_FALSE(physics.ray_cast({0, 1, 0}, {0, 0, 1}, 5.0f, layer_bit(8)));
    auto all = physics.ray_cast_all({0, 1, 0}, {0, 0, 1}, Physics::kUnlimited, layer_bit(8) | layer_bit(9));
    ASSERT_EQ(all.size(), 2u);
    // Enemy was created before Wall, so this order shows that hits are sorted by distance, not by
    // creation.
    EXPECT_EQ(all[0].collider->name(), "Wall");
    EXPECT_EQ(all[1].collider->name(), "Enemy");
}

TEST_F(QueryFixture, CollidersFollowTheirTransformsAtTheFixedStep) {
    SphereCollider& ball = add<SphereCollider>("Ball", {0, 0, 0}, 0);
    ball.transform().set_position({10, 0, 0});
    EXPECT_EQ(physics.overlap_sphere({10, 0, 0}, 1).size(), 0u);  // not synced yet
    world.step(kFixed);
    EXPECT_EQ(physics.overlap_sphere({10, 0, 0}, 1).size(), 1u);
    ball.transform().set_position({20, 0, 0});
    // Brings the colliders up to date without advancing the simulation.
    physics.sync_transforms();
    EXPECT_EQ(physics.overlap_sphere({20, 0, 0}, 1).size(), 1u);
}

TEST_F(QueryFixture, CentreRotationAndScaleShapeTheCollider) {
    BoxCollider& box = add<BoxCollider>("Crate", {0, 0, 10}, 0);
    // The centre offset is in local units, so scale and rotation both act on it: -1 at scale 2
    // becomes -2 in the world.
    box.set_center({0, 0, -1});
    box.transform().set_local_scale({2, 2, 2});
    world.step(kFixed);
    auto hit = physics.ray_cast({0, 0, 0}, {0, 0, 1});
    ASSERT_TRUE(hit);
    EXPECT_NEAR(hit->distance, 7.0f, 1e-4f);  // centre 10 - 2, half size 1
    box.transform().set_rotation(Quaternion::angle_axis(90, {0, 1, 0}));
    world.step(kFixed);
    EXPECT_FALSE(physics.ray_cast({0, 0, 0}, {0, 0, 1}));  // a positive yaw turns the offset toward -x
    // After the turn the box is centred on x = -2, z = 10 and spans x from -3 to -1. The ray along
    // x = 0 misses it, and this one meets its near face at 10 - 1 = 9.
    hit = physics.ray_cast({-2, 0, 0}, {0, 0, 1});
    ASSERT_TRUE(hit);
    EXPECT_NEAR(hit->point.z, 9.0f, 1e-4f);
}

// A kinematic body is moved by its velocity alone: the solid floor does not stop it, yet trigger
// hooks still arrive.
TEST_F(QueryFixture, KinematicBodyFallsThroughTheFloorAndMeetsTriggers) {
    add<BoxCollider>("Floor", {0, -1, 0}, 0).set_size({10, 1, 10});
    add<BoxCollider>("Pit", {0, -3, 0}, 0).set_trigger(true);
    std::vector<std::string> log;
    SphereCollider& rock = add<SphereCollider>("Rock", {0, 0, 0}, 0);
    rock.object().add_component<TriggerLog>(log);
    auto& body = rock.object().add_component<KinematicBody>();
    body.set_use_gravity(true);
    body.set_velocity({1, 0, 0});
    // 50 steps of 0.02 make one second, so the speed ends at -9.81 and x at 1.
    for (int i = 0; i < 50; ++i) world.step(kFixed);
    EXPECT_NEAR(body.velocity().y, -9.81f, 1e-3f);
    // Velocity is updated before position in each step, so step n moves the body by 9.81 * 0.02 *
    // 0.02 * n. The sum of 1 to 50 is 1275, giving about -5.003, where the continuous formula
    // would give -4.905.
    EXPECT_NEAR(rock.transform().position().y, -9.81f * kFixed * kFixed * 50 * 51 / 2, 1e-3f);
    EXPECT_NEAR(rock.transform().position().x, 1.0f, 1e-4f);
    // The log is not cleared between steps, so the enter may have come in any of the 50.
    EXPECT_NE(std::find(log.begin(), log.end(), "Rock.enter(Pit)"), log.end());
}

TEST_F(QueryFixture, CharacterControllerSlidesAlongWalls) {
    add<BoxCollider>("Wall", {0, 1, 3}, 0).set_size({20, 2, 1});
    auto& hero = add<CharacterController>("Hero", {0, 0, 0}, 0);
    hero.set_center({0, 1, 0});
    // Wall is 1 deep and centred on z = 3, so its face is at 2.5 and the controller stops near z =
    // 2. The sideways part of the move is kept, which is the slide.
    Vector3 moved = hero.move({2, 0, 4});
    EXPECT_NEAR(hero.transform().position().z, 2.0f, 0.01f);
    EXPECT_GT(hero.transform().position().x, 1.5f);
    // The hero started at the origin, so the displacement that move returns equals its position.
    EXPECT_EQ(moved, hero.transform().position());
    hero.set_enabled(false);
    hero.move({0, 0, 4});  // without a body it moves freely
    // About 2 + 4 = 6, which is beyond the wall that stopped the first move.
    EXPECT_GT(hero.transform().position().z, 5.9f);
}

}  // namespace
}  // namespace engine
