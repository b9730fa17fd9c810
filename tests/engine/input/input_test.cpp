/*
 * Drives Input through a script, frame by frame, and checks the state it reports after
 * begin_frame. ScriptedInput holds events filed under frame numbers; begin_frame takes those of
 * the script's current frame, applies them and moves the axes on by dt. Edges last a single frame,
 * while held keys, pad slots and the quit request carry over, so the order of the frame calls in a
 * test is part of what it checks.
 */
#include "engine/input/input.h"

#include <gtest/gtest.h>

#include "engine/base/log.h"
#include "engine/input/scripted_input.h"

namespace engine {
namespace {

// At the axis rate of 3 per second seen below, one frame moves an axis by 0.3.
constexpr float kDt = 0.1f;

// Plays a script one frame at a time.
struct Rig {
    // Input and script live as long as the rig, so held keys and the script position carry from
    // one frame call to the next.
    Input input;
    ScriptedInput script;
    void frame(float dt = kDt) { input.begin_frame(script, dt); }
    void frames(int n, float dt = kDt) {
        for (int i = 0; i < n; ++i) frame(dt);
    }
};

TEST(Input, KeyEdgesHoldForExactlyTheirFrame) {
    Rig rig;
    rig.script.at(1).press(Key::Space).at(3).release(Key::Space);
    struct Expect {
        bool held, down, up;
    };
    // Row i is the state after script frame i has been applied; the press is in frame 1 and the
    // release in frame 3.
    const Expect frames[] = {
        {false, false, false},  // frame 0
        {true, true, false},    // pressed
        {true, false, false},   // still held
        {false, false, true},   // released
        {false, false, false},
    };
    for (const auto& e : frames) {
        rig.frame();
        EXPECT_EQ(rig.input.key(Key::Space), e.held) << "frame " << rig.input.frame();
        EXPECT_EQ(rig.input.key_down(Key::Space), e.down) << "frame " << rig.input.frame();
        EXPECT_EQ(rig.input.key_up(Key::Space), e.up) << "frame " << rig.input.frame();
    }
}

// Both edges must survive although the key is up again by the end of the frame. Comparing only the
// held state of two frames would lose the tap.
TEST(Input, PressAndReleaseBetweenTwoFramesReportsBothEdges) {
    Rig rig;
    rig.script.at(0)
        .press(Key::E)
        .release(Key::E)
        .press(MouseButton::Right, {1, 1})
        .release(MouseButton::Right, {1, 1});
    rig.frame();
    EXPECT_TRUE(rig.input.key_down(Key::E));
    EXPECT_TRUE(rig.input.key_up(Key::E));
    EXPECT_FALSE(rig.input.key(Key::E));
    EXPECT_TRUE(rig.input.mouse_button_down(MouseButton::Right));
    EXPECT_TRUE(rig.input.mouse_button_up(MouseButton::Right));
    EXPECT_TRUE(rig.input.any_key_down());
    rig.frame();
    EXPECT_FALSE(rig.input.key_down(Key::E));
    EXPECT_FALSE(rig.input.any_key_down());
}

TEST(Input, KeyAxisRampsAndFallsBackToExactlyZero) {
    Rig rig;
    rig.script.at(0).press(Key::Right).at(5).release(Key::Right);
    rig.frame();
    EXPECT_NEAR(rig.input.axis("Horizontal"), 0.3f, 1e-5f);  // sensitivity 3 per second
    // The raw axis skips the ramp and jumps straight to its target.
    EXPECT_EQ(rig.input.axis_raw("Horizontal"), 1.0f);
    // Four more frames give 0.6, 0.9 and then 1.0 twice, since 1.2 is cut to the limit.
    rig.frames(4);
    EXPECT_EQ(rig.input.axis("Horizontal"), 1.0f);  // clamped at full
    rig.frame();                                    // released: gravity 3 per second
    EXPECT_NEAR(rig.input.axis("Horizontal"), 0.7f, 1e-5f);
    EXPECT_EQ(rig.input.axis_raw("Horizontal"), 0.0f);
    // From 0.7 the axis falls to 0.4, then 0.1, and the next step of 0.3 would pass zero. The wide
    // tolerance leaves the exact check to the frames after these.
    rig.frames(3);
    EXPECT_NEAR(rig.input.axis("Horizontal"), 0.0f, 0.11f);
    rig.frames(2);
    EXPECT_EQ(rig.input.axis("Horizontal"), 0.0f);  // exactly 0, not a tiny remainder
    EXPECT_EQ(rig.input.axis("Vertical"), 0.0f);
}

TEST(Input, ReversingSnapsThroughZero) {
    Rig rig;
    rig.script.at(0).press(Key::W).at(4).release(Key::W).press(Key::S);
    rig.frames(4);
    EXPECT_EQ(rig.input.axis("Vertical"), 1.0f);
    // The release of W and the press of S arrive in one frame. The axis drops to 0 and then takes
    // one step, giving -0.3; without the snap it would read 1 - 0.3 = 0.7.
    rig.frame();
    EXPECT_NEAR(rig.input.axis("Vertical"), -0.3f, 1e-5f);  // from 0, not from +1
    EXPECT_EQ(rig.input.axis_raw("Vertical"), -1.0f);
}

TEST(Input, StickDeadZoneReadsExactlyZeroAndRescalesTheRest) {
    Rig rig;
    // The 7 is the device id used by script events. The pad lands in slot 0, and slots are what
    // the queries take.
    rig.script.at(0)
        .connect_gamepad(7, "Pad")
        .move_axis(7, GamepadAxis::LeftX, 0.15f)
        .move_axis(7, GamepadAxis::LeftY, -1.0f);
    // This reads as 0.5, which fits a dead zone of 0.19 with the rest stretched to the full range:
    // (0.595 - 0.19) / (1 - 0.19) = 0.5. The stretch lets the axis leave the zone from 0 without a
    // jump.
    rig.script.at(1).move_axis(7, GamepadAxis::LeftX, 0.595f);
    rig.script.at(2).move_axis(7, GamepadAxis::LeftX, 0.0f).move_axis(7, GamepadAxis::LeftY, 0.0f);
    rig.frame();
    EXPECT_EQ(rig.input.axis("Horizontal"), 0.0f);
    EXPECT_EQ(rig.input.axis("Vertical"), -1.0f);  // sticks are not smoothed
    EXPECT_EQ(rig.input.axis_raw("Vertical"), -1.0f);
    EXPECT_FLOAT_EQ(rig.input.gamepad_axis(0, GamepadAxis::LeftX), 0.15f);  // raw reading keeps it
    rig.frame();
    EXPECT_NEAR(rig.input.axis("Horizontal"), 0.5f, 1e-5f);
    rig.frame();
    EXPECT_EQ(rig.input.axis("Horizontal"), 0.0f);
    EXPECT_EQ(rig.input.axis("Vertical"), 0.0f);
}

TEST(Input, LargerOfKeysAndStickWins) {
    Rig rig;
    rig.script.at(0).connect_gamepad(1, "Pad").move_axis(1, GamepadAxis::LeftX, -0.6f).press(Key::D);
    rig.frame();
    // Keys at 0.3 lose to the stick at about -0.5.
    EXPECT_LT(rig.input.axis("Horizontal"), -0.4f);
    // The keys climb to 0.6, 0.9 and 1.0 and overtake the stick, which stays near -0.5. Size
    // decides between them, not sign.
    rig.frames(3);
    EXPECT_EQ(rig.input.axis("Horizontal"), 1.0f);
}

TEST(Input, MouseActsAsTouchZero) {
    Rig rig;
    rig.script.at(0).move_mouse({10, 10});
    rig.script.at(1).press(MouseButton::Left, {10, 10});
    rig.script.at(3).move_mouse({15, 12});
    rig.script.at(4).release(MouseButton::Left, {15, 12});
    rig.frame();
    EXPECT_EQ(rig.input.touch_count(), 0);  // hovering is no touch

    // Expected for script frames 1 to 4: press, nothing, move, release.
    const TouchPhase phases[] = {TouchPhase::Began, TouchPhase::Stationary, TouchPhase::Moved, TouchPhase::Ended};
    for (TouchPhase expected : phases) {
        rig.frame();
        // ASSERT ends the test on a wrong count, because touches()[0] below needs an element.
        ASSERT_EQ(rig.input.touch_count(), 1) << "frame " << rig.input.frame();
        const Touch& t = rig.input.touches()[0];
        EXPECT_EQ(t.finger_id, 0);
        EXPECT_EQ(t.phase, expected) << "frame " << rig.input.frame();
        if (expected == TouchPhase::Moved) {
            EXPECT_EQ(t.delta_position, (Vector2{5, 2}));
        }
    }
    rig.frame();
    EXPECT_EQ(rig.input.touch_count(), 0);
    EXPECT_EQ(rig.input.mouse_position(), (Vector2{15, 12}));

    // Switched off, or made from a touch by the system, the mouse is no finger.
    rig.input.set_mouse_as_touch(false);
    // script.frame() is the next frame to be played, so the very next frame call meets this press.
    rig.script.at(rig.script.frame()).press(MouseButton::Left, {1, 1});
    rig.frame();
    EXPECT_EQ(rig.input.touch_count(), 0);
    EXPECT_TRUE(rig.input.mouse_button(MouseButton::Left));
}

TEST(Input, TouchesGetSmallIdsAndAQuickTapIsNotLost) {
    Rig rig;
    // Small ids follow the order of arrival: 9001 becomes finger 0 and 42 becomes finger 1.
    rig.script.at(0).touch_down(9001, {1, 1}).touch_down(42, {2, 2});
    // The touch with id 5 goes down and up within one frame. A touch shows one phase per frame, so
    // its end is put off to the next frame instead of hiding its beginning.
    rig.script.at(1).touch_up(9001, {1, 1}).touch_down(5, {3, 3}).touch_up(5, {3, 3});
    rig.frame();
    ASSERT_EQ(rig.input.touch_count(), 2);
    EXPECT_EQ(rig.input.touches()[0].finger_id, 0);
    EXPECT_EQ(rig.input.touches()[1].finger_id, 1);

    rig.frame();  // finger 0 ends; the tap begins, taking id 2 (0 is still reported this frame)
    ASSERT_NE(rig.input.find_touch(0), nullptr);
    EXPECT_EQ(rig.input.find_touch(0)->phase, TouchPhase::Ended);
    ASSERT_NE(rig.input.find_touch(2), nullptr);
    EXPECT_EQ(rig.input.find_touch(2)->phase, TouchPhase::Began);

    rig.frame();  // the tap ends one frame after it began
    EXPECT_EQ(rig.input.find_touch(0), nullptr);
    ASSERT_NE(rig.input.find_touch(2), nullptr);
    EXPECT_EQ(rig.input.find_touch(2)->phase, TouchPhase::Ended);
    EXPECT_EQ(rig.input.find_touch(1)->phase, TouchPhase::Stationary);

    // The tap is gone by now and only finger 1, which never lifted, is left.
    rig.frame();
    EXPECT_EQ(rig.input.touch_count(), 1);
}

TEST(Input, GamepadHotPlugButtonsAndSlots) {
    Rig rig;
    // Pads take slots in the order they connect: 100 gets slot 0 and 200 gets slot 1.
    rig.script.at(0).connect_gamepad(100, "First").connect_gamepad(200, "Second");
    rig.script.at(1).press_button(200, gamepad_button::Start).move_axis(100, GamepadAxis::LeftTrigger, 0.8f);
    rig.script.at(2).disconnect_gamepad(200);
    rig.script.at(3).connect_gamepad(300, "Third");
    rig.frame();
    EXPECT_EQ(rig.input.gamepad_names(), (std::vector<std::string>{"First", "Second"}));
    rig.frame();
    EXPECT_TRUE(rig.input.gamepad_button_down(1, gamepad_button::Start));
    EXPECT_TRUE(rig.input.any_gamepad_button_down(gamepad_button::Start));
    EXPECT_FALSE(rig.input.any_gamepad_button_down(gamepad_button::A));
    EXPECT_TRUE(rig.input.gamepad_button(0, gamepad_button::LeftTrigger));  // trigger past half way
    EXPECT_TRUE(rig.input.any_key_down());
    rig.frame();  // unplugged while held: released, slot freed
    EXPECT_TRUE(rig.input.any_gamepad_button_up(gamepad_button::Start));
    EXPECT_FALSE(rig.input.any_gamepad_button(gamepad_button::Start));
    EXPECT_EQ(rig.input.gamepad_names(), (std::vector<std::string>{"First", ""}));
    EXPECT_EQ(rig.input.connected_gamepads(), 1);
    rig.frame();  // a new pad takes the free slot
    EXPECT_EQ(rig.input.gamepad_names(), (std::vector<std::string>{"First", "Third"}));
    // The new pad starts with its buttons up and inherits nothing from the one that left this slot
    // with Start held.
    EXPECT_FALSE(rig.input.gamepad_button(1, gamepad_button::Start));
    // Unknown slots and buttons read as released.
    EXPECT_FALSE(rig.input.gamepad_button(5, 0));
    EXPECT_FALSE(rig.input.gamepad_button(0, 99));
}

TEST(Input, DpadDrivesTheAxesLikeKeys) {
    Rig rig;
    rig.script.at(0).connect_gamepad(1, "Pad").press_button(1, gamepad_button::DpadLeft);
    rig.frame();
    // The D-pad takes the same path as keys: the raw value jumps to -1 while the smoothed one
    // moves by 0.3, unlike a stick, which is not smoothed.
    EXPECT_EQ(rig.input.axis_raw("Horizontal"), -1.0f);
    EXPECT_NEAR(rig.input.axis("Horizontal"), -0.3f, 1e-5f);
}

TEST(Input, TextQuitAndFocusLoss) {
    Rig rig;
    // Two type calls in one frame are joined in order, and the three bytes of the second come
    // through unchanged.
    rig.script.at(0).type("ab").type("\xE4\xBD\xA0").press(Key::Up).press(MouseButton::Left, {4, 4});
    rig.script.at(1).event(FocusLostEvent{}).quit();
    rig.frame();
    EXPECT_EQ(rig.input.text(), "ab\xE4\xBD\xA0");
    EXPECT_FALSE(rig.input.quit_requested());
    rig.frame();
    EXPECT_EQ(rig.input.text(), "");
    EXPECT_TRUE(rig.input.key_up(Key::Up));
    EXPECT_FALSE(rig.input.any_key());
    ASSERT_EQ(rig.input.touch_count(), 1);
    // The focus loss cuts the mouse touch short, so it is Canceled, not Ended as after a real
    // release.
    EXPECT_EQ(rig.input.touches()[0].phase, TouchPhase::Canceled);
    EXPECT_TRUE(rig.input.quit_requested());
    rig.frame();
    EXPECT_TRUE(rig.input.quit_requested());  // stays until cleared
    rig.input.clear_quit_request();
    EXPECT_FALSE(rig.input.quit_requested());
}

TEST(Input, UnknownAxisIsReportedOnceAndReadsZero) {
    // Must exist before the first lookup, or the message would not be captured.
    LogCapture cap;
    Input input;
    EXPECT_EQ(input.axis("Fire1"), 0.0f);
    EXPECT_EQ(input.axis_raw("Fire1"), 0.0f);
    // The lookups through axis and axis_raw share one message for the same name.
    EXPECT_EQ(cap.count("Axis Fire1 is not set up"), 1u);
    AxisSettings s;
    s.positive = Key::Space;
    input.define_axis("Fire1", s);
    input.queue(KeyEvent{Key::Space, true});
    // No source is passed, so the queued event is the only input. A frame of a whole second is
    // long enough for the ramp to reach 1 at once.
    input.begin_frame(1.0f);
    EXPECT_EQ(input.axis("Fire1"), 1.0f);
}

TEST(ScriptedInput, PlaysEachFrameOnceAndKnowsWhenDone) {
    ScriptedInput script;
    // after(1) counts from the frame chosen last, so the release falls in frame 2 + 1 = 3.
    script.at(2).press(Key::A).after(1).release(Key::A);
    Input input;
    EXPECT_FALSE(script.finished());
    for (int i = 0; i < 3; ++i) input.begin_frame(script, kDt);
    EXPECT_TRUE(input.key_down(Key::A));
    // Frames 0 to 2 have been played and frame 3 still waits.
    EXPECT_FALSE(script.finished());
    input.begin_frame(script, kDt);
    EXPECT_TRUE(input.key_up(Key::A));
    EXPECT_TRUE(script.finished());
}

}  // namespace
}  // namespace engine
