// Timing of the holders, the radial blur and the triggers that start them, and
// what happens when the scene lacks the effect they drive.
#include <gtest/gtest.h>

#include "engine/base/log.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "level/effects/effect_holders.h"
#include "level/effects/radial_blur.h"
#include "level/effects/screen_effect_triggers.h"
#include "level/effects/vund_blur.h"

namespace {

using engine::Color;
using engine::Curve;
using engine::Gradient;

// Steps a small world by chosen times and checks how holders animate screen effects and how
// triggers start them. StartAnim switches on a holder and its effect, steps advance a timer that
// samples a curve or gradient, and past the end the holder goes off, with or without its effect.
// Triggers act on being shown or after a delay, and reach the blur or the colour holder through a
// static instance. With nothing to drive, the calls log instead of failing. The times are picked
// to land just before, on or just after a limit.
Gradient red_to_blue() { return Gradient({{Color(1, 0, 0, 1), 0}, {Color(0, 0, 1, 1), 1}}, {{1, 0}, {1, 1}}); }

}  // namespace

class EffectHoldersFixture : public ::testing::Test {
protected:
    engine::World world;
    // Initialised from world, which must therefore stay declared above it.
    engine::Object& camera = world.create_object("Main Camera");
};

TEST_F(EffectHoldersFixture, SaturationHolderOfAThousandthSetsTheEndAndSwitchesOffNextFrame) {
    auto& grey = camera.add_component<Games::QeltLuminance>();
    auto& holder = camera.add_component<Games::QeltLuminanceHolder>();
    EXPECT_FALSE(holder.enabled()) << "a holder waits for its start";
    // Switched off first, so that finding it on afterwards proves StartAnim did it.
    grey.set_enabled(false);
    holder.StartAnim(Curve::linear(0, 0, 1, 1), 0.001f, true);
    EXPECT_TRUE(grey.enabled());
    // One frame of 1/60 s is far longer than the 0.001 s asked for, so this step overshoots: the
    // curve's end value 1 is applied, and holder and effect go off in the same step.
    world.step(1.0f / 60);
    EXPECT_FLOAT_EQ(grey.saturation, 1);
    EXPECT_FALSE(grey.enabled());
    EXPECT_FALSE(holder.enabled());
}

TEST_F(EffectHoldersFixture, DeathGreyOutStaysUntilARevive) {
    auto& grey = camera.add_component<Games::QeltLuminance>();
    auto& holder = camera.add_component<Games::QeltLuminanceHolder>();
    // The last argument decides what happens to the effect at the end: false leaves it on, so the
    // grey persists, while true in the revive below switches it off.
    holder.StartAnim(Curve::linear(0, 1, 1, 0), 1, false);  // the dead curve: colour to grey
    for (int i = 0; i < 5; ++i) world.step(0.1f);
    EXPECT_NEAR(grey.saturation, 0.5f, 1e-4);
    // Six more steps make 1.1 s, past the 1 s length; stopping at 1.0 would depend on how ten
    // additions of 0.1 round.
    for (int i = 0; i < 6; ++i) world.step(0.1f);
    EXPECT_NEAR(grey.saturation, 0, 1e-4);
    EXPECT_TRUE(grey.enabled()) << "grey stays";
    EXPECT_FALSE(holder.enabled());
    holder.StartAnim(Curve::linear(0, 0, 1, 1), 2, true);
    for (int i = 0; i < 21; ++i) world.step(0.1f);
    EXPECT_NEAR(grey.saturation, 1, 1e-4);
    EXPECT_FALSE(grey.enabled());
}

TEST_F(EffectHoldersFixture, ZeroTimeJumpsToTheCurveEndInsteadOfNaN) {
    engine::LogCapture log;
    auto& grey = camera.add_component<Games::QeltLuminance>();
    auto& holder = camera.add_component<Games::QeltLuminanceHolder>();
    // Dividing the timer by a length of 0 gives no usable curve position, so the end value 0.25 is
    // expected at once, along with a log line.
    holder.StartAnim(Curve::linear(0, 1, 1, 0.25f), 0, false);
    world.step(0.1f);
    EXPECT_FLOAT_EQ(grey.saturation, 0.25f);
    EXPECT_TRUE(log.contains("time of 0"));
}

TEST_F(EffectHoldersFixture, HoldersWithoutTheirEffectDoNotCrash) {
    engine::LogCapture log;
    auto& holder = camera.add_component<Games::QeltLuminanceHolder>();
    auto& blur = camera.add_component<Games::VundBlurHolder>();
    auto& add = camera.add_component<Games::VundScreenColorAddHolder>();
    // Two rounds start three kinds of holder six times in all, yet three log lines are expected: a
    // missing effect is reported once per kind, not per start.
    for (int i = 0; i < 2; ++i) {
        holder.StartAnim(Curve::linear(0, 1, 1, 0), 0.1f, true);
        blur.StartAnim(Curve::linear(0, 1, 1, 0), 0.1f, true);
        add.StartAnim(0.1f, red_to_blue());
        // Four steps make 0.2 s, beyond the 0.1 s length, so the holders also run through their
        // end without an effect.
        for (int k = 0; k < 4; ++k) world.step(0.05f);
    }
    EXPECT_FALSE(holder.enabled());
    EXPECT_FALSE(add.enabled());
    EXPECT_EQ(log.count("missing from the scene"), 3u) << "each kind once";
}

TEST_F(EffectHoldersFixture, BlurHolderDrivesTheAmount) {
    auto& blur = camera.add_component<Games::VundBlur>();
    auto& holder = camera.add_component<Games::VundBlurHolder>();
    holder.StartAnim(Curve::linear(0, 0, 1, 1), 0.5f, false);
    // 0.25 of 0.5 s is the middle of the curve, so Amount is 0.5; the next step reaches 0.55 s and
    // ends the run.
    world.step(0.25f);
    EXPECT_NEAR(blur.Amount, 0.5f, 1e-4);
    world.step(0.3f);
    EXPECT_FALSE(holder.enabled());
    EXPECT_TRUE(blur.enabled());
}

TEST_F(EffectHoldersFixture, ColourHolderRunsForItsTimeThenSwitchesOffWithItsEffect) {
    auto& add = camera.add_component<Games::QeltScreenColorAdd>();
    engine::Object& holderObject = world.create_object("Holder");
    auto& holder = holderObject.add_component<Games::VundScreenColorAddHolder>();
    // The holder sits on an object of its own, so it is given its effect explicitly.
    holder.addEffectCom = &add;
    EXPECT_EQ(Games::VundScreenColorAddHolder::Ins(), &holder);
    holder.StartAnim(0.5f, red_to_blue());
    EXPECT_TRUE(add.enabled());
    // White stands until the first step samples the gradient.
    EXPECT_EQ(add.color, Color::white());
    // Quarter seconds add up exactly in binary, so the timer hits 0.5 itself and the limit can be
    // tested without rounding.
    world.step(0.25f);
    EXPECT_NEAR(add.color.r, 0.5f, 1e-4);
    EXPECT_NEAR(add.color.b, 0.5f, 1e-4);
    world.step(0.25f);  // timer 0.5: still within the time
    EXPECT_TRUE(holder.enabled());
    world.step(0.1f);  // timer 0.6: past it, still drawn with the end colour
    EXPECT_TRUE(add.enabled());
    EXPECT_NEAR(add.color.b, 1, 1e-4);
    // Unlike the saturation holder, this one goes off a step after passing its time, which leaves
    // the end colour on screen for a frame.
    world.step(0.1f);
    EXPECT_FALSE(holder.enabled());
    EXPECT_FALSE(add.enabled());
}

TEST_F(EffectHoldersFixture, RadialBlurAnimatesHoldsThenSwitchesOff) {
    auto& radial = camera.add_component<Games::QeltRadialBlur>();
    EXPECT_FALSE(radial.enabled());
    // The curve runs for 1 s up to a strength of 2, and the blur goes off at 1.5 s, holding the
    // end value in between.
    Games::QeltRadialBlur::StartAnimation(Curve::linear(0, 0, 1, 2), 1, 1.5f, nullptr, {0.2f, 0.2f});
    EXPECT_TRUE(radial.enabled());
    struct Step {
        float dt;
        float strength;
        bool anim;
        bool enabled;
    };
    // At 0.75 s the strength is 0.75 * 2 = 1.5. At exactly 1.0 s anim is already false, and at
    // exactly 1.5 s the blur is off: reaching a limit is enough here.
    const std::vector<Step> steps = {{0.25f, 0.5f, true, true}, {0.25f, 1, true, true},  {0.25f, 1.5f, true, true},
                                     {0.25f, 2, false, true},   {0.25f, 2, false, true}, {0.25f, 2, false, false}};
    for (const Step& s : steps) {
        world.step(s.dt);
        SCOPED_TRACE(radial.t);
        EXPECT_NEAR(radial.strength, s.strength, 1e-4);
        EXPECT_EQ(radial.anim, s.anim);
        EXPECT_EQ(radial.enabled(), s.enabled);
    }
    // The pair 0.2, 0.2 passed above does not become the centre.
    EXPECT_EQ(radial.center, engine::Vector2(0.5f, 0.5f)) << "without a target: the middle";
}

TEST_F(EffectHoldersFixture, RadialBlurWithoutInstanceLogs) {
    engine::LogCapture log;
    // No blur was added to this world, so the static call finds no instance and must return after
    // logging.
    Games::QeltRadialBlur::StartAnimation(Curve(), 1, 1, nullptr, {0.5f, 0.5f});
    EXPECT_TRUE(log.contains("radial blur instance is null , but you are tring to access it"));
}

TEST_F(EffectHoldersFixture, TriggerDelaysOfZero) {
    auto& radial = camera.add_component<Games::QeltRadialBlur>();
    auto& add = camera.add_component<Games::QeltScreenColorAdd>();
    auto& holder = camera.add_component<Games::VundScreenColorAddHolder>();
    holder.addEffectCom = &add;

    engine::Object& blast = world.create_object("Blast");
    // The triggers start as soon as they are shown, so the object stays inactive until their
    // fields are filled in.
    blast.set_active(false);
    auto& blurTrigger = blast.add_component<Games::ScreenRadialBlur>();
    blurTrigger.Delay = true;
    blurTrigger.RadialTime = 1;
    blurTrigger.DisableTime = 2;
    auto& flash = blast.add_component<Games::ScreenColorAdd>();
    flash.Delay = true;
    flash.Color = red_to_blue();
    blast.set_active(true);
    // Even a delay of 0 waits for the first step; showing the object alone starts nothing when
    // Delay is set.
    EXPECT_FALSE(radial.enabled());
    EXPECT_FALSE(holder.enabled());
    world.step(1.0f / 60);
    EXPECT_TRUE(radial.enabled()) << "reaching a delay of 0 suffices";
    EXPECT_TRUE(holder.enabled()) << "exceeding a delay of 0 in the first frame";
}

TEST_F(EffectHoldersFixture, TriggerWithoutDelayStartsWhenShown) {
    auto& radial = camera.add_component<Games::QeltRadialBlur>();
    engine::Object& blast = world.create_object("Blast");
    // Adding the component to an active object already counts as showing it, so the blur is on
    // before any step.
    blast.add_component<Games::ScreenRadialBlur>().DisableTime = 1;
    EXPECT_TRUE(radial.enabled());
}

TEST_F(EffectHoldersFixture, ColourTriggerWithoutHolderLogsOnce) {
    engine::LogCapture log;
    // Two separate triggers share a single warning, so repeated blasts do not flood the log.
    for (int i = 0; i < 2; ++i) world.create_object("Blast").add_component<Games::ScreenColorAdd>();
    EXPECT_EQ(log.count("colour add holder is missing"), 1u);
}
