// Ribbon trails, sprite sheets, trail reset glue and material animators.
#include <gtest/gtest.h>

#include "engine/base/log.h"
#include "engine/render/camera.h"
#include "engine/render/effect_renderers.h"
#include "engine/render/recording_device.h"
#include "engine/render/render_system.h"
#include "engine/scene/object.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"
#include "level/effects/material_animations.h"
#include "level/effects/sprite_sheet_animation.h"
#include "level/effects/sucker_trail.h"
#include "level/effects/trail_reset.h"

namespace {

using engine::Vector2;
using engine::Vector3;

// Gives each test a fresh world with one object in it. The tests drive everything by hand: set
// fields, move the object, then call world.step with a chosen frame time, so ages and offsets can
// be worked out exactly.
class TrailsTest : public ::testing::Test {
protected:
    // Must stay above object: members are built in declaration order, and the next initializer
    // calls into the world.
    engine::World world;
    engine::Object& object = world.create_object("Bolt");
};

// Moves one unit in each of three frames, which gives three pairs of vertices, then checks the
// mesh built from them.
TEST_F(TrailsTest, SuckerTrailStripWindingUvAndWidth) {
    auto& trail = object.add_component<Games::SuckerTrail>();
    trail.Width = 2;
    trail.Interval = 0.05f;
    // Black at 0 to white at 1 makes the red channel equal to a pair's relative age, which is how
    // the colour checks below read ages off the mesh. Alpha stays 1 throughout.
    trail.Gradient = engine::Gradient({{engine::Color(0, 0, 0, 1), 0}, {engine::Color(1, 1, 1, 1), 1}},
                                      {{1, 0}, {1, 1}});
    // The move comes before the step because a pair is emitted for a frame in which the object has
    // moved.
    for (int i = 0; i < 3; ++i) {
        object.transform().set_position({static_cast<float>(i), 0, 0});
        world.step(0.1f);  // more than two intervals: still one pair per frame
    }
    // Fatal, since the checks below index up to vertex 5.
    ASSERT_EQ(trail.Vertexs.size(), 6u);
    // Even steps (j, j + 1, j + 2), odd steps reversed.
    EXPECT_EQ(trail.Triangles, (std::vector<std::uint32_t>{0, 1, 2, 3, 2, 1, 2, 3, 4, 5, 4, 3}));
    // Vertices come in pairs, oldest first. Along the strip u falls from 1 at the oldest pair to 0
    // at the newest, here in steps of 1 / (3 - 1) = 0.5; v is 0 on the upper vertex and 1 on the
    // lower.
    const engine::Mesh& mesh = trail.MeshTrail;
    ASSERT_EQ(mesh.uvs().size(), 6u);
    const std::vector<Vector2> uvs(mesh.uvs().begin(), mesh.uvs().end());
    EXPECT_EQ(uvs, (std::vector<Vector2>{{1, 0}, {1, 1}, {0.5f, 0}, {0.5f, 1}, {0, 0}, {0, 1}}));
    // Unrotated: the pair spans the object's up axis, half the width each way.
    EXPECT_EQ(mesh.positions()[4], Vector3(2, 1, 0));
    EXPECT_EQ(mesh.positions()[5], Vector3(2, -1, 0));
    // Oldest pair (age 1) white, newest (age 1/3) dark.
    EXPECT_NEAR(mesh.colors()[0].r, 1, 1e-4);
    EXPECT_NEAR(mesh.colors()[4].r, 1.0f / 3, 1e-4);
}

// Turning 90 degrees about z takes the up axis (0, 1, 0) to (-1, 0, 0). Half of Width 1 times
// scale 3 is 1.5, so the offset from the object becomes (-1.5, 0).
TEST_F(TrailsTest, SuckerTrailFollowsRotationAndScale) {
    auto& trail = object.add_component<Games::SuckerTrail>();
    trail.Width = 1;
    object.transform().set_rotation(engine::Quaternion::euler(0, 0, 90));
    object.transform().set_local_scale({3, 3, 3});
    world.step(0.02f);
    ASSERT_EQ(trail.trailGenList.size(), 1u);
    EXPECT_NEAR(trail.trailGen.x, -1.5f, 1e-4);
    EXPECT_NEAR(trail.trailGen.y, 0, 1e-4);
}

// Follows two pairs through a life of 0.3 s in steps of 0.1 s: emitted in steps 1 and 2, the first
// gone in step 4, both gone by step 6.
TEST_F(TrailsTest, StillSuckerTrailAgesOutAndStopsDrawing) {
    engine::RecordingDevice device;
    engine::RenderSystem& render = engine::install_render_system(world, &device);
    (void)render;
    world.create_object("Main Camera").add_component<engine::Camera>();
    auto& trail = object.add_component<Games::SuckerTrail>();
    trail.Time = 0.3f;
    trail.Interval = 0.05f;
    // The second argument is the name by which draws_named finds this trail's draws.
    trail.Material = std::make_shared<engine::Material>("Particles/Alpha", "trail");
    world.step(0.1f);
    object.transform().set_position({1, 0, 0});
    world.step(0.1f);
    EXPECT_EQ(trail.posList.size(), 2u);
    EXPECT_TRUE(trail.Drawn());
    // Two steps but one draw: after the first step there was a single pair, and a strip needs two
    // to span a quad.
    EXPECT_EQ(device.draws_named("trail").size(), 1u);
    world.step(0.1f);
    EXPECT_EQ(trail.posList.size(), 2u) << "not moving: no new pair";
    world.step(0.1f);  // the first pair's life is over
    EXPECT_EQ(trail.posList.size(), 1u);
    EXPECT_FALSE(trail.Drawn());
    // Compared with the count after one more step, so the check does not depend on how many
    // earlier frames drew.
    const std::size_t drawn = device.draws_named("trail").size();
    world.step(0.1f);
    EXPECT_EQ(device.draws_named("trail").size(), drawn);
    world.step(0.1f);
    EXPECT_TRUE(trail.posList.empty());

    // The object has not moved since the last pair, so without the off and on again this step
    // would emit nothing, as in the third step above.
    object.set_active(false);
    object.set_active(true);
    world.step(0.1f);
    EXPECT_EQ(trail.posList.size(), 1u) << "the first pair after switching on is always emitted";
}

// A sheet of 4 x 2 cells at 8 cells a second: one cell is 1/4 by 1/2 of the texture and lasts
// 0.125 s.
TEST_F(TrailsTest, SpriteSheetStepsRowByRowAndWraps) {
    auto& line = object.add_component<engine::LineRenderer>();
    line.set_shared_material(std::make_shared<engine::Material>("Particles/Alpha", "sheet"));
    // Switched off while the component is added, so its fields are filled in before it first
    // becomes active.
    object.set_active(false);
    auto& sheet = object.add_component<Games::LineSpriteSheetaAnimation>();
    sheet.SheetSize = {4, 2};
    sheet.FPS = 8;
    sheet.randomStarting = false;
    object.set_active(true);
    EXPECT_EQ(line.material()->get_texture_scale("_MainTex"), Vector2(0.25f, 0.5f));
    // The sheet starts on cell (0, 0), so the first step already shows column 1. After column 3
    // the row advances, and the eighth step comes back to (0, 0).
    const std::vector<Vector2> expected = {{0.25f, 0},    {0.5f, 0},    {0.75f, 0},    {0, 0.5f},
                                           {0.25f, 0.5f}, {0.5f, 0.5f}, {0.75f, 0.5f}, {0, 0}};
    for (const Vector2& offset : expected) {
        world.step(0.125f);
        EXPECT_EQ(line.material()->get_texture_offset("_MainTex"), offset);
    }
    // 0.3 s is 2.4 cells' worth of time, yet the offset moves from column 0 to column 1, not 2.
    world.step(0.3f);  // longer than two cells: one step
    EXPECT_EQ(line.material()->get_texture_offset("_MainTex"), Vector2(0.25f, 0));
}

// A size of 0 counts as 1 in each direction, which keeps the scale at 1 instead of dividing by
// zero. The random start needs no switching off here: with one cell, each start is cell (0, 0).
TEST_F(TrailsTest, SpriteSheetOfSizeZeroIsOneCell) {
    // Declared before the sheet is switched on, so that it is already listening when the warning
    // is logged.
    engine::LogCapture log;
    auto& trail = object.add_component<engine::TrailRenderer>();
    trail.set_shared_material(std::make_shared<engine::Material>("Particles/Alpha", "sheet"));
    object.set_active(false);
    auto& sheet = object.add_component<Games::TrailSpriteSheetAnim_origin>();
    sheet.SheetSize = {0, 0};
    sheet.FPS = 10;
    object.set_active(true);
    // At 10 cells a second each step is due to advance one cell, and each advance wraps back to
    // the same cell.
    for (int i = 0; i < 3; ++i) world.step(0.1f);
    EXPECT_EQ(trail.material()->get_texture_scale("_MainTex"), Vector2(1, 1));
    EXPECT_EQ(trail.material()->get_texture_offset("_MainTex"), Vector2(0, 0));
    EXPECT_TRUE(log.contains("sprite sheet size below 1 x 1"));
}

// Only whole columns count: a width of 4.7 gives columns 0 to 3, never a start in the cut-off
// fifth. The start is random, hence the fifty tries.
TEST_F(TrailsTest, RandomStartStaysOnTheSheet) {
    Games::SpriteSheetState s;
    s.SheetSize = {4.7f, 2};
    for (int i = 0; i < 50; ++i) {
        s.Begin();
        EXPECT_GE(s.frame.x, 0);
        EXPECT_LT(s.frame.x, 4);
        EXPECT_LT(s.frame.y, 2);
    }
}

// Switching the object off must leave the trail as a pooled object needs it when reused: no old
// points, and emitting.
TEST_F(TrailsTest, ResetGlueClearsPooledTrails) {
    auto& trail = object.add_component<engine::TrailRenderer>();
    // Well below the one unit moved per frame, so the distance limit holds back no point.
    trail.min_vertex_distance = 0.01f;
    object.add_component<Games::ResetBetterTrail>();
    for (int i = 0; i < 3; ++i) {
        object.transform().set_position({static_cast<float>(i), 0, 0});
        world.step(0.1f);
    }
    // Without points here, the check that they are cleared would pass for nothing.
    ASSERT_FALSE(trail.points().empty());
    // Turned off by hand so that the check for true below can only pass if the glue sets it again.
    trail.emitting = false;
    object.set_active(false);
    EXPECT_TRUE(trail.points().empty());
    EXPECT_TRUE(trail.emitting);
}

// The component's enabled flag is carried over to the trail's emitting flag. No field links the
// two; sharing the object is enough.
TEST_F(TrailsTest, SmoothTrailEmitsOnlyWhileOn) {
    auto& trail = object.add_component<engine::TrailRenderer>();
    auto& smooth = object.add_component<Games::ResetBetterSmoothTrail>();
    smooth.set_enabled(false);
    EXPECT_FALSE(trail.emitting);
    smooth.set_enabled(true);
    EXPECT_TRUE(trail.emitting);
}

// Adds a renderer with two materials: slot 0 melts through "_Threshold", slot 1 is the rim faded
// through "_Alpha". The object is left switched off, so each test fills in its animator's fields
// and then activates it.
class MeltTest : public TrailsTest {
protected:
    MeltTest() {
        renderer.set_shared_materials({std::make_shared<engine::Material>("Lit", "melt"),
                                       std::make_shared<engine::Material>("Lit/Transparent", "rim")});
        // The gradient widens the threshold's range at both ends: it runs from 1 + 0.2 = 1.2
        // (whole) to -0.2 (gone), a span of 1.4.
        renderer.material(0)->set_float("_Gradient", 0.2f);
        object.set_active(false);
    }
    float threshold() { return renderer.material(0)->get_float("_Threshold"); }
    float alpha() { return renderer.material(1)->get_float("_Alpha"); }

    // Initialized before the constructor body runs, which is why that body can already use it;
    // object comes from the base class and exists by then.
    engine::MeshRenderer& renderer = object.add_component<engine::MeshRenderer>();
};

TEST_F(MeltTest, ThresholdRunsFromWholeToGone) {
    auto& melt = object.add_component<Games::Melt>();
    melt.Rend = &renderer;
    melt.Duration = 1;
    object.set_active(true);
    world.step(0.25f);
    world.step(0.25f);
    // Half of the one second has passed: 1.2 - 0.5 * 1.4 = 0.5. The rim's alpha rises over the
    // same time, from 0 to 1.
    EXPECT_NEAR(threshold(), 0.5f * 1.4f - 0.2f, 1e-4);
    EXPECT_NEAR(alpha(), 0.5f, 1e-4);
    // Brings the total to 1.25 s, past Duration, to show that the threshold stops at its end value
    // instead of running on.
    for (int i = 0; i < 3; ++i) world.step(0.25f);
    EXPECT_NEAR(threshold(), -0.2f, 1e-4) << "gone";
    // Switching off puts both materials back to their starting values, so a reused object appears
    // whole.
    object.set_active(false);
    EXPECT_NEAR(threshold(), 1.2f, 1e-4) << "whole again";
    EXPECT_NEAR(alpha(), 0, 1e-4);
}

TEST_F(MeltTest, BroadcastMeltWaitsForItsStart) {
    auto& melt = object.add_component<Games::Melt>();
    melt.Rend = &renderer;
    melt.Duration = 1;
    melt.CallByBroadcast = true;
    object.set_active(true);
    // A marker value: if the melt ran on activation alone, the next step would overwrite it.
    renderer.material(1)->set_float("_Alpha", 0.9f);
    world.step(0.25f);
    EXPECT_FLOAT_EQ(alpha(), 0.9f);
    // The argument takes the place of Duration: 0.25 s of 0.5 s gives alpha 0.5, where the
    // Duration of 1 would give 0.25.
    melt.StartFadeOut(0.5f);
    world.step(0.25f);
    EXPECT_NEAR(alpha(), 0.5f, 1e-4);
}

// There are two materials, so index 5 matches none. The melt part is skipped and the rim still
// fades, 0.25 s of 1 s giving 0.25.
TEST_F(MeltTest, MeltIndexBeyondTheMaterialsSetsOnlyTheRim) {
    auto& melt = object.add_component<Games::Melt>();
    melt.Rend = &renderer;
    melt.Duration = 1;
    melt.MeltIndex = 5;
    object.set_active(true);
    world.step(0.25f);
    EXPECT_FALSE(melt.hasMat[0]);
    // Asks whether the property exists at all, since a value read back could not tell "never set"
    // from a default.
    EXPECT_FALSE(renderer.material(0)->properties().has("_Threshold"));
    EXPECT_NEAR(alpha(), 0.25f, 1e-4);
}

// Two animators share one material but write different properties, so they run side by side. The
// alpha curve starts on activation; the rim curve shows its first value, 2, and holds it until
// StartFade.
TEST_F(MeltTest, RimAndAlphaCurves) {
    auto& rim = object.add_component<Games::RimAniCurve>();
    rim.RimCurve = engine::Curve::linear(0, 2, 1, 0);
    auto& fade = object.add_component<Games::AlphaAniByCure>();
    fade.AlphaCure = engine::Curve::linear(0, 1, 1, 0);
    fade.AplhaTime = 0.5f;
    object.set_active(true);
    EXPECT_FLOAT_EQ(renderer.material()->get_float("_AllPower"), 2);
    world.step(0.25f);
    EXPECT_FLOAT_EQ(renderer.material()->get_float("_AllPower"), 2) << "waits for StartFade";
    EXPECT_NEAR(renderer.material()->get_float("_Alpha"), 0.5f, 1e-4);
    rim.StartFade(1);
    world.step(0.25f);
    // A quarter of the way along the line from 2 to 0: 2 - 0.25 * 2 = 1.5.
    EXPECT_NEAR(renderer.material()->get_float("_AllPower"), 1.5f, 1e-4);
    for (int i = 0; i < 3; ++i) world.step(0.25f);
    // The step that reaches AplhaTime writes nothing, so alpha keeps the 0.5 of the step before
    // and does not land on the curve's end value 0. The rim differs: its fourth step reaches the
    // full second and does write the end value.
    EXPECT_NEAR(renderer.material()->get_float("_Alpha"), 0.5f, 1e-4) << "the last value stays";
    EXPECT_NEAR(renderer.material()->get_float("_AllPower"), 0, 1e-4);
}

}  // namespace
