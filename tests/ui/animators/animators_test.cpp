#include "ui/animators/animators.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/render/renderer.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"

namespace UI {
namespace {

// The per-frame steps of the animators, one row each.
TEST(Animators, StepsAsTheTableSays) {
    // Scaling lasts as many seconds as the curve has keys.
    EXPECT_EQ(ScaleAnimation::Seconds(engine::Curve::linear(0, 0, 1, 1)), 2.0f);
    EXPECT_EQ(ScaleAnimation::Seconds(engine::Curve()), 0.0f);

    // The pingpong adds the curve's value at timer / Time, turning at the end.
    MoveByCurvePingpong move;
    move.curveX = engine::Curve::linear(-1, -2, 1, 2);  // x offset 2t
    move.Time = 1;
    move.speed = 1;
    EXPECT_FLOAT_EQ(move.Advance(0.5f), 0.0f);   // t 0, then the timer runs
    EXPECT_FLOAT_EQ(move.Advance(0.5f), 1.0f);   // t 0.5
    EXPECT_FLOAT_EQ(move.Advance(0.5f), -2.0f);  // t 1: turned, the value at -1
    EXPECT_EQ(move.right, -1.0f);
    EXPECT_EQ(move.timer, 0.0f);

    // The flare rises to Interval, then falls to MiniTime and rises again.
    FlareEffect flare;
    flare.Interval = 1;
    flare.MiniTime = 0.5f;
    EXPECT_FLOAT_EQ(flare.Advance(0.6f), 0.6f);
    EXPECT_FLOAT_EQ(flare.Advance(0.6f), 1.2f);
    EXPECT_LT(flare.Advance(0.1f), 0.0f);  // at the top: turns, no change this frame
    EXPECT_FALSE(flare.flag);
    EXPECT_FLOAT_EQ(flare.Advance(0.4f), 0.8f);
    EXPECT_FLOAT_EQ(flare.Advance(0.4f), 0.4f);
    EXPECT_LT(flare.Advance(0.1f), 0.0f);
    EXPECT_TRUE(flare.flag);

    // The two-step move goes on to its target near the overshoot, from either side.
    const struct {
        engine::Vector3 pos, init, max, target;
        bool second;
    } moves[] = {
        {{0, 9.995f, 0}, {0, 0, 0}, {0, 10, 0}, {0, 8, 0}, true},  // up: within 0.01 below the overshoot
        {{0, 9.98f, 0}, {0, 0, 0}, {0, 10, 0}, {0, 8, 0}, false},
        {{0, -9.995f, 0}, {0, 0, 0}, {0, -10, 0}, {0, -8, 0}, true},  // down: within 0.01 above it
        {{0, -9.98f, 0}, {0, 0, 0}, {0, -10, 0}, {0, -8, 0}, false},
        {{5, 0, 0}, {0, 0, 0}, {5, 6, 0}, {0, 3, 0}, false},  // x does not move: not looked at
    };
    for (const auto& m : moves) EXPECT_EQ(LerpPosAnimation::ReachedOvershoot(m.pos, m.init, m.max, m.target), m.second);

    EXPECT_TRUE(HeroUnlockChecker().Check());
}

// A downward two-step move in the world: it overshoots, switches, settles at
// its target, and goes home when switched off.
TEST(Animators, TheTwoStepMoveSettlesAtItsTargetAndGoesHomeWhenOff) {
    engine::World world;
    engine::Object& o = world.create_object("Moving");
    auto& rect = o.replace_transform<engine::ui::RectTransform>();
    auto& move = o.add_component<LerpPosAnimation>();
    move.target = &rect;
    move.initPos = {0, 0, 0};
    move.maxPos = {0, -100, 0};
    move.targetPos = {0, -80, 0};
    float lowest = 0;
    for (int i = 0; i < 120; ++i) {
        world.step(1.0f / 60);
        lowest = std::min(lowest, rect.anchored_position().y);
    }
    EXPECT_EQ(move.step, 1);
    EXPECT_LT(lowest, -99.0f);
    EXPECT_NEAR(rect.anchored_position().y, -80.0f, 0.5f);
    o.set_active(false);
    EXPECT_EQ(move.step, 0);
    EXPECT_EQ(rect.anchored_position().y, 0.0f);
}

TEST(Animators, LookAtCameraTurnsAgainOnlyWhenItsLastChildGoes) {
    engine::World world;
    engine::Object& camera = world.create_object("Camera");
    camera.transform().set_position({10, 5, 0});
    engine::Object& o = world.create_object("Facing");
    o.set_active(false);
    auto& look = o.add_component<LookAtCamera>();
    look.bkCamera = &camera.transform();
    o.set_active(true);
    auto yaw = [&] { return o.transform().euler_angles().y; };
    EXPECT_NEAR(yaw(), 90.0f, 0.01f);  // the camera lies along +x; no pitch towards its height
    EXPECT_NEAR(o.transform().euler_angles().x, 0.0f, 0.01f);

    camera.transform().set_position({0, 0, -10});
    engine::Object& child = world.create_object("Child", &o.transform());
    world.step(1.0f / 60);  // a child came: no turn
    EXPECT_NEAR(yaw(), 90.0f, 0.01f);
    EXPECT_EQ(look.iChilCount, 1);
    child.destroy();
    world.step(1.0f / 60);
    world.step(1.0f / 60);  // the last child went: turns to the camera again
    EXPECT_NEAR(std::fabs(yaw()), 180.0f, 0.01f);
    EXPECT_EQ(look.iChilCount, 0);
}

TEST(Animators, OrderKeepersSetTheSortingOrders) {
    engine::World world;
    engine::Object& root = world.create_object("Root");
    auto& a = world.create_object("A", &root.transform()).add_component<engine::MeshRenderer>();
    auto& b = world.create_object("B", &root.transform()).add_component<engine::MeshRenderer>();
    auto& keeper = root.add_component<ChangeRender>();
    keeper.order = 7;
    keeper.Renderers = {&a};
    world.step(1.0f / 60);
    a.set_sorting_order(0);
    world.step(1.0f / 60);  // kept every frame
    EXPECT_EQ(a.sorting_order(), 7);
    EXPECT_EQ(b.sorting_order(), 0);

    auto& depth = root.add_component<UIDepth>();
    depth.isUI = false;
    depth.order = 3;
    keeper.set_enabled(false);
    world.step(1.0f / 60);
    EXPECT_EQ(a.sorting_order(), 3);
    EXPECT_EQ(b.sorting_order(), 3);

    engine::Object& panel = world.create_object("Panel");
    panel.replace_transform<engine::ui::RectTransform>();
    panel.add_component<UIDepth>().order = 12;
    world.step(1.0f / 60);
    const auto* canvas = panel.get_component<engine::ui::Canvas>();
    ASSERT_NE(canvas, nullptr);
    EXPECT_TRUE(canvas->override_sorting());
    EXPECT_EQ(canvas->sort_order(), 12);
}

TEST(Animators, AnEffectIsRestartedByShow) {
    engine::World world;
    engine::Object& holder = world.create_object("Holder");
    engine::Object& effect = world.create_object("Effect", &holder.transform());
    effect.set_active(false);
    auto& show = holder.add_component<ShowEffect>();
    show.effectObject = &effect;
    world.step(1.0f / 60);
    EXPECT_TRUE(effect.active_self());  // on when started
    int enables = 0;
    struct Counter : engine::Component {
        int* count = nullptr;
        void on_enable() override {
            if (count) ++*count;
        }
    };
    effect.add_component<Counter>().count = &enables;
    show.Show(true);
    EXPECT_EQ(enables, 1);
    show.Show(false);
    EXPECT_FALSE(effect.active_self());
    EXPECT_EQ(ToString(EffectType::Effect_BlackTimeOut), "Effect_BlackTimeOut");
}

}  // namespace
}  // namespace UI
