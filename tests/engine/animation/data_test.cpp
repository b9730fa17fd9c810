/*
 * Feeds small JSON documents to the parsers of clips, controllers and override controllers and
 * checks what comes out: sorted and indexed data for good input, an empty result and a log line
 * with the cause for bad input. It also checks which events fall into a window of clip time, with
 * and without looping. No world or animator takes part; override controllers get their base and
 * clips from lookup functions that the test supplies.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/animation/animation_clip.h"
#include "engine/animation/animator_controller.h"
#include "engine/base/log.h"

namespace engine {
namespace {

// Keeps the order in which for_each_event reports the events, so a test can check the order at a
// loop seam as well as the content. The times may run past the clip's length.
std::vector<std::string> crossed(const AnimationClip& clip, double from, double to) {
    std::vector<std::string> out;
    clip.for_each_event(from, to, [&](const AnimationEvent& e) { out.push_back(e.function); });
    return out;
}

// Events and keys are both written latest first, so the checks on index 0 and on sampling hold
// only if the parser sorts them.
TEST(AnimationClip, ParsesEventsAndTracks) {
    auto clip = AnimationClip::from_json(R"({
      "length": 2, "loop": true,
      "events": [{"time": 1.5, "function": "B", "string": "s"},
                 {"time": 0.5, "function": "A", "int": 3, "float": 0.25}],
      "tracks": [{"path": "Arm", "property": "rotation", "keys": [[1, 0, 90, 0], [0, 0, 0, 0]]}]})",
                                         "wave");
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->name(), "wave");
    EXPECT_FLOAT_EQ(clip->length(), 2.0f);
    EXPECT_TRUE(clip->loop());
    ASSERT_EQ(clip->events().size(), 2u);
    EXPECT_EQ(clip->events()[0].function, "A");  // sorted by time
    EXPECT_EQ(clip->events()[0].int_value, 3);
    EXPECT_FLOAT_EQ(clip->events()[0].float_value, 0.25f);
    EXPECT_EQ(clip->events()[1].string_value, "s");
    ASSERT_EQ(clip->tracks().size(), 1u);
    // A key is its time followed by three values. Halfway between 0 and 90 the sample is 45; a
    // time before the first key or after the last takes that key's value instead of extrapolating.
    const TransformTrack& t = clip->tracks()[0];
    EXPECT_EQ(t.path, "Arm");
    EXPECT_FLOAT_EQ(t.sample(0.5f)[1], 45.0f);  // keys were sorted
    EXPECT_FLOAT_EQ(t.sample(-1.0f)[1], 0.0f);
    EXPECT_FLOAT_EQ(t.sample(5.0f)[1], 90.0f);
}

TEST(AnimationClip, RejectsMalformedDocuments) {
    // Each document breaks one rule: valid JSON, a length, a length that is not negative, a
    // function for an event, a known track property, four numbers to a key, and at least one key.
    const char* bad[] = {
        "not json",
        R"({"loop": true})",
        R"({"length": -1})",
        R"({"length": 1, "events": [{"time": 0.5}]})",
        R"({"length": 1, "tracks": [{"property": "colour", "keys": [[0, 1, 1, 1]]}]})",
        R"({"length": 1, "tracks": [{"property": "scale", "keys": [[0, 1, 1]]}]})",
        R"({"length": 1, "tracks": [{"property": "scale", "keys": []}]})",
    };
    for (const char* doc : bad) {
        // A new capture for each document keeps an earlier message from satisfying a later check.
        LogCapture cap;
        EXPECT_FALSE(AnimationClip::from_json(doc, "bad")) << doc;
        EXPECT_TRUE(cap.contains("[Animation] clip 'bad'")) << doc;
    }
}

// An event at 0 belongs to the window that starts there, and an event at the clip's end to the
// window that reaches it. The next window, starting at 1.0, does not report End again, so playback
// in adjoining steps does not repeat it. A window of no width reports nothing.
TEST(AnimationClip, EventWindows) {
    AnimationClip once("once", 1.0f, false);
    once.add_event({0.0f, "Start"});
    once.add_event({1.0f, "End"});
    EXPECT_EQ(crossed(once, 0.0, 0.01), (std::vector<std::string>{"Start"}));
    EXPECT_TRUE(crossed(once, 0.01, 0.99).empty());
    EXPECT_EQ(crossed(once, 0.99, 1.0), (std::vector<std::string>{"End"}));
    EXPECT_TRUE(crossed(once, 1.0, 3.0).empty());  // past the end nothing fires again
    EXPECT_TRUE(crossed(once, 0.5, 0.5).empty());

    AnimationClip looped("looped", 1.0f, true);
    looped.add_event({0.0f, "Start"});
    looped.add_event({1.0f, "End"});
    // At the seam the end of one pass is reported before the start of the next. Two passes of two
    // events make four; a Start at 2.0 would belong to a third pass and is not counted.
    EXPECT_EQ(crossed(looped, 0.5, 1.5), (std::vector<std::string>{"End", "Start"}));
    EXPECT_EQ(crossed(looped, 0.0, 2.0).size(), 4u);
}

TEST(AnimatorController, RejectsInconsistentDocuments) {
    // The message is a piece of the expected log text. Matching it shows that the document was
    // refused for the intended reason and not for some other defect in it.
    struct Case {
        const char* doc;
        const char* message;
    };
    // The rules covered are at least one layer, a default state that exists, unique state names,
    // transitions that lead to known states and have a condition or an exit time, conditions on
    // known parameters with a mode that fits the type, a float parameter for speed_parameter, and
    // a known parameter type.
    const Case cases[] = {
        {R"({"layers": []})", "needs \"layers\""},
        {R"({"layers": [{"states": [{"name": "a"}], "default": "b"}]})", "default state 'b'"},
        {R"({"layers": [{"states": [{"name": "a"}, {"name": "a"}]}]})", "appears twice"},
        {R"({"layers": [{"states": [{"name": "a"}], "transitions": [{"from": "a", "to": "x", "exit_time": 1}]}]})",
         "unknown state 'x'"},
        {R"({"layers": [{"states": [{"name": "a"}, {"name": "b"}], "transitions": [{"from": "a", "to": "b"}]}]})",
         "needs a condition or an exit time"},
        {R"({"layers": [{"states": [{"name": "a"}, {"name": "b"}], "transitions": [{"from": "a", "to": "b",
            "conditions": [{"parameter": "p", "mode": "if"}]}]}]})",
         "unknown parameter 'p'"},
        {R"({"parameters": [{"name": "p", "type": "float"}],
             "layers": [{"states": [{"name": "a"}, {"name": "b"}], "transitions": [{"from": "a", "to": "b",
            "conditions": [{"parameter": "p", "mode": "if"}]}]}]})",
         "does not fit its type"},
        {R"({"parameters": [{"name": "p", "type": "int"}],
             "layers": [{"states": [{"name": "a", "speed_parameter": "p"}]}]})",
         "must name a float parameter"},
        {R"({"parameters": [{"name": "p", "type": "colour"}], "layers": [{"states": [{"name": "a"}]}]})",
         "a parameter needs"},
    };
    for (const Case& c : cases) {
        LogCapture cap;
        EXPECT_FALSE(AnimatorController::from_json(c.doc, "bad")) << c.doc;
        EXPECT_TRUE(cap.contains(c.message)) << c.doc;
    }
}

TEST(AnimatorController, ReadsLayersStatesAndTransitions) {
    auto c = AnimatorController::from_json(R"({
      "parameters": [{"name": "hit", "type": "bool", "default": true}, {"name": "k", "type": "int", "default": 3}],
      "layers": [{"name": "Base", "default": "b", "states": [
          {"name": "a", "clip": "a0", "loop": false, "speed": 2, "behaviours": ["HitState"]}, {"name": "b"}],
        "transitions": [{"from": "*", "to": "a", "duration": 0.25, "offset": 0.5,
                         "conditions": [{"parameter": "k", "mode": "not_equal", "value": 2}]}]},
        {"name": "Upper", "weight": 0.5, "states": [{"name": "u"}]}]})",
                                           "c");
    ASSERT_TRUE(c);
    EXPECT_TRUE(c->parameters()[0].default_bool);
    EXPECT_EQ(c->parameters()[1].default_int, 3);
    ASSERT_EQ(c->layers().size(), 2u);
    const AnimatorLayer& base = c->layers()[0];
    // Names become positions in the layer's list of states: default b is 1 and the target a is 0.
    // The source * becomes kAnyState, which stands for no single state.
    EXPECT_EQ(base.default_state, 1);
    EXPECT_EQ(base.states[0].clip, "a0");
    EXPECT_EQ(base.states[0].loop, false);
    EXPECT_FLOAT_EQ(base.states[0].speed, 2.0f);
    EXPECT_EQ(base.states[0].behaviours, (std::vector<std::string>{"HitState"}));
    const AnimatorTransition& t = base.transitions[0];
    EXPECT_EQ(t.from, AnimatorTransition::kAnyState);
    EXPECT_EQ(t.to, 0);
    EXPECT_FLOAT_EQ(t.duration, 0.25f);
    EXPECT_FLOAT_EQ(t.offset, 0.5f);
    EXPECT_EQ(t.conditions[0].mode, ConditionMode::NotEqual);
    EXPECT_FLOAT_EQ(c->layers()[1].weight, 0.5f);
}

}  // namespace
}  // namespace engine

namespace engine {
namespace {

// A missing clip and a missing base weigh differently. The clip is logged and its entry stays
// empty, while a missing controller fails the whole document, because there is nothing left to
// override.
TEST(OverrideController, ReadsItsBaseAndClipsByName) {
    auto base = std::make_shared<AnimatorController>("Hero/base");
    auto death = std::make_shared<AnimationClip>("hero01_death", 1.0f, false);
    // Both lookups answer null for an unknown name, and it is the parser that must turn this into
    // a log message.
    auto find_controller = [&](std::string_view n) -> std::shared_ptr<const AnimatorController> {
        return n == "Hero/base" ? base : nullptr;
    };
    auto find_clip = [&](std::string_view n) -> std::shared_ptr<const AnimationClip> {
        return n == "hero01_death" ? death : nullptr;
    };
    LogCapture cap;
    auto over = OverrideController::from_json(
        R"({"controller": "Hero/base", "clips": {"death": "hero01_death", "roll": "missing"}})", "hero01",
        find_controller, find_clip);
    ASSERT_TRUE(over);
    // Compares pointers: the override shares the base that the lookup returned and does not copy
    // it.
    EXPECT_EQ(over->base(), base);
    EXPECT_EQ(over->get("death"), death);
    EXPECT_EQ(over->get("roll"), nullptr);  // the placeholder stays
    EXPECT_TRUE(cap.contains("clip 'missing' not found"));

    EXPECT_FALSE(OverrideController::from_json(R"({"controller": "Enemy/base"})", "x", find_controller, find_clip));
    EXPECT_TRUE(cap.contains("controller 'Enemy/base' not found"));
}

}  // namespace
}  // namespace engine
