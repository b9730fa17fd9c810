/*
 * Drives AnimatorStateMachine directly, without a world: tests set parameters or ask for a state,
 * call update with a chosen time, and read back state names, normalized time and two lists, one of
 * behaviour calls and one of clip events. Parameter changes and play requests take hold at the
 * next update. A state reached by a transition starts at time 0 in that update, while a played
 * state already receives the update's time. Many tests therefore spend a zero or tiny update on
 * entering a state before they measure.
 */
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/animation/animator_state_machine.h"
#include "engine/base/log.h"

namespace engine {
namespace {

// A character-like controller: idle/run on a bool, a skill on an int, a win on a
// trigger that returns by exit time, death from any state.
constexpr const char* kController = R"({
  "parameters": [
    {"name": "run", "type": "bool"},
    {"name": "skill", "type": "int"},
    {"name": "win", "type": "trigger"},
    {"name": "dead", "type": "bool"},
    {"name": "moveSpeed", "type": "float", "default": 1}
  ],
  "layers": [{
    "name": "Base", "default": "idle",
    "states": [
      {"name": "idle", "clip": "stand0"},
      {"name": "run", "clip": "run0", "speed_parameter": "moveSpeed"},
      {"name": "skill4", "clip": "skill0", "behaviours": ["Recorder"]},
      {"name": "win", "clip": "win"},
      {"name": "attack", "clip": "attack0", "behaviours": ["Recorder"]},
      {"name": "death", "clip": "death", "behaviours": ["Recorder"]}
    ],
    "transitions": [
      {"from": "*", "to": "death", "conditions": [{"parameter": "dead", "mode": "if"}]},
      {"from": "idle", "to": "run", "conditions": [{"parameter": "run", "mode": "if"}]},
      {"from": "run", "to": "idle", "conditions": [{"parameter": "run", "mode": "if_not"}], "duration": 0.1},
      {"from": "idle", "to": "skill4", "conditions": [{"parameter": "skill", "mode": "equals", "value": 4}]},
      {"from": "skill4", "to": "idle", "conditions": [{"parameter": "skill", "mode": "equals", "value": 0}],
       "duration": 0.5},
      {"from": "idle", "to": "win", "conditions": [{"parameter": "win", "mode": "if"}]},
      {"from": "win", "to": "idle", "exit_time": 1.0}
    ]
  }, {
    "name": "Upper", "weight": 0, "default": "empty",
    "states": [{"name": "empty"}, {"name": "wave", "clip": "run0"}],
    "transitions": [
      {"from": "empty", "to": "wave", "conditions": [{"parameter": "skill", "mode": "greater", "value": 0},
                                                     {"parameter": "skill", "mode": "less", "value": 4}]}
    ]
  }]
})";

// Writes enters and exits into one list, so tests can check their order across states. In the
// shared controller skill4, attack and death name it; idle, run and win leave no entry.
struct Recorder : StateBehaviour {
    explicit Recorder(std::vector<std::string>* out) : out(out) {}
    void on_enter(const StateContext& c) override { out->push_back("enter " + c.state.name); }
    void on_exit(const StateContext& c) override { out->push_back("exit " + c.state.name); }
    std::vector<std::string>* out;
};

class StateMachineTest : public ::testing::Test {
protected:
    // The behaviours, the clips and both callbacks are in place before the controller is set, so
    // the machine can find them whenever it looks them up.
    StateMachineTest() : machine(registry) {
        registry.add("Recorder", [this] { return std::make_unique<Recorder>(&calls); });
        add_clip("stand0", 1.0f, true);
        // The run state and the Upper layer's wave state both use this clip, so Step can come from
        // either layer.
        add_clip("run0", 1.0f, true).add_event({0.5f, "Step", 1});
        add_clip("skill0", 1.0f, false);
        add_clip("win", 0.5f, false);
        AnimationClip& attack = add_clip("attack0", 1.0f, false);
        // Two events with the same function name, told apart in the recorded list by their int.
        attack.add_event({0.1f, "OnAttack", 0});
        attack.add_event({0.3f, "OnAttack", 1});
        add_clip("death", 1.0f, false);
        machine.set_clip_resolver([this](std::string_view name) -> std::shared_ptr<const AnimationClip> {
            // The map is keyed by std::string, so the view is copied for the lookup. An unknown
            // name gives null.
            auto it = clips.find(std::string(name));
            return it == clips.end() ? nullptr : it->second;
        });
        machine.set_event_handler(
            [this](const AnimationEvent& e) { events.push_back(e.function + ":" + std::to_string(e.int_value)); });
        controller = std::make_shared<AnimatorController>(*AnimatorController::from_json(kController, "hero"));
        machine.set_controller(controller);
        machine.update(0.01f);  // enters the default states
    }

    // The map and the caller refer to the same clip, which lets the constructor add events after
    // registering it. A second clip under the same name replaces the first, and a reference to the
    // old one must then no longer be used.
    AnimationClip& add_clip(const std::string& name, float length, bool loop) {
        auto clip = std::make_shared<AnimationClip>(name, length, loop);
        clips[name] = clip;
        return *clip;
    }

    BehaviourRegistry registry;
    std::vector<std::string> calls;
    std::vector<std::string> events;
    std::map<std::string, std::shared_ptr<AnimationClip>> clips;
    std::shared_ptr<AnimatorController> controller;
    // Declared last because it is built with the registry and its callbacks reach into the lists
    // and the map above; being destroyed first, it cannot outlive them.
    AnimatorStateMachine machine;
};

// Each row gets a machine of its own, so the parameters of one case cannot leak into the next. The
// first update enters idle, act changes the inputs, and a single further update must bring the
// expected state.
TEST_F(StateMachineTest, TransitionTable) {
    struct Case {
        const char* name;
        std::function<void(AnimatorStateMachine&)> act;
        const char* expected;
    };
    // With skill at 3 the Base layer stays in idle, since its transition asks for exactly 4; the
    // value moves only the Upper layer, which wants more than 0 and less than 4. The last row
    // reaches attack, to which no transition leads.
    const Case cases[] = {
        {"nothing set stays idle", [](auto&) {}, "idle"},
        {"bool true runs", [](auto& m) { m.set_bool("run", true); }, "run"},
        {"int 4 plays the base skill", [](auto& m) { m.set_int("skill", 4); }, "skill4"},
        {"int 3 does not", [](auto& m) { m.set_int("skill", 3); }, "idle"},
        {"trigger wins", [](auto& m) { m.set_trigger("win"); }, "win"},
        {"reset trigger does not",
         [](auto& m) {
             m.set_trigger("win");
             m.reset_trigger("win");
         },
         "idle"},
        {"any state reaches death", [](auto& m) { m.set_bool("dead", true); }, "death"},
        {"any state wins over the state's own",
         [](auto& m) {
             m.set_bool("run", true);
             m.set_bool("dead", true);
         },
         "death"},
        {"played state", [](auto& m) { m.play("attack"); }, "attack"},
    };
    for (const Case& c : cases) {
        // This machine has no clip resolver: the conditions in the table are decided by parameters
        // alone.
        AnimatorStateMachine m(registry);
        m.set_controller(controller);
        m.update(0.01f);
        c.act(m);
        m.update(0.01f);
        EXPECT_EQ(m.current_state_name(), c.expected) << c.name;
    }
}

// With run and dead both set, the any-state transition comes before the one of idle itself.
// Clearing dead leaves run true, but its transition has to wait for the update after the played
// one.
TEST_F(StateMachineTest, OneTransitionPerUpdate) {
    machine.set_bool("run", true);
    machine.set_bool("dead", true);
    machine.update(0.01f);
    EXPECT_EQ(machine.current_state_name(), "death");
    machine.set_bool("dead", false);
    machine.play("idle");
    machine.update(0.01f);  // the played state counts as this update's transition
    EXPECT_EQ(machine.current_state_name(), "idle");
    machine.update(0.01f);
    EXPECT_EQ(machine.current_state_name(), "run");
}

// Taking a transition clears the trigger that allowed it. A trigger left set would send idle back
// to win on the last update.
TEST_F(StateMachineTest, TriggerIsConsumedOnce) {
    machine.set_trigger("win");
    machine.update(0.01f);
    EXPECT_EQ(machine.current_state_name(), "win");
    EXPECT_FALSE(machine.is_trigger_set("win"));
    machine.update(0.6f);  // past the exit time: back to idle, and the trigger does not fire again
    EXPECT_EQ(machine.current_state_name(), "idle");
    machine.update(0.01f);
    EXPECT_EQ(machine.current_state_name(), "idle");
}

// Only idle has a transition on win, so in run the trigger matches nothing and stays set.
TEST_F(StateMachineTest, UnusedTriggerWaitsUntilAStateUsesIt) {
    machine.set_bool("run", true);
    machine.update(0.01f);
    machine.set_trigger("win");
    machine.update(0.01f);
    EXPECT_EQ(machine.current_state_name(), "run");
    EXPECT_TRUE(machine.is_trigger_set("win"));
    machine.set_bool("run", false);
    machine.update(0.2f);  // starts the fade back to idle
    machine.update(0.2f);  // ends it; idle then takes the waiting trigger
    EXPECT_EQ(machine.current_state_name(), "win");
}

// An exit time of 1.0 is one full length of the clip. After 0.4 s the state is at 0.8 and stays;
// 0.6 s in total would be 1.2, so it leaves.
TEST_F(StateMachineTest, ExitTime) {
    machine.set_trigger("win");
    machine.update(0.01f);
    machine.update(0.4f);  // 0.4 s of a 0.5 s clip
    EXPECT_EQ(machine.current_state_name(), "win");
    EXPECT_NEAR(machine.normalized_time(), 0.8, 1e-4);
    machine.update(0.2f);
    EXPECT_EQ(machine.current_state_name(), "idle");
}

// dead stays true, so the any-state condition holds on each update and would restart death if the
// current state could be its own target. The first update enters at time 0 and the other four add
// 1.2 s of a 1 s clip: normalized time runs on past 1 even when the clip does not loop.
TEST_F(StateMachineTest, AnyStateNeverReentersItsTarget) {
    machine.set_bool("dead", true);
    for (int i = 0; i < 5; ++i) machine.update(0.3f);
    EXPECT_EQ(machine.current_state_name(), "death");
    EXPECT_EQ(calls, (std::vector<std::string>{"enter death"}));
    EXPECT_GT(machine.normalized_time(), 1.0);  // it played on instead of restarting
}

// A step of 0.45 s spans the events at 0.1 and 0.3 s, which must both arrive, in the order of
// their times. No transition leads from attack back to idle, so the state is still there for the 2
// s step.
TEST_F(StateMachineTest, EventsCrossedInOneLargeStep) {
    machine.play("attack");
    machine.update(0.0f);
    machine.update(0.45f);
    EXPECT_EQ(events, (std::vector<std::string>{"OnAttack:0", "OnAttack:1"}));
    machine.update(2.0f);  // a clip that does not loop fires each event once
    EXPECT_EQ(events.size(), 2u);
}

TEST_F(StateMachineTest, EventsAcrossLoopWraps) {
    machine.set_bool("run", true);
    // Takes the transition without using up clip time, so the clip times below are plain sums of
    // the steps.
    machine.update(0.0f);
    ASSERT_EQ(machine.current_state_name(), "run");
    machine.update(0.4f);
    EXPECT_TRUE(events.empty());
    machine.update(0.2f);  // 0.4 -> 0.6 passes 0.5
    EXPECT_EQ(events.size(), 1u);
    machine.update(0.5f);  // 0.6 -> 1.1 wraps without passing an event
    EXPECT_EQ(events.size(), 1u);
    machine.update(2.0f);  // 1.1 -> 3.1 passes 1.5 and 2.5
    EXPECT_EQ(events.size(), 3u);
}

// The parameter multiplies the time of the run state: 0.25 s at 2 is 0.5 s of the 1 s clip.
TEST_F(StateMachineTest, SpeedParameterScalesTime) {
    machine.set_bool("run", true);
    machine.set_float("moveSpeed", 2.0f);
    machine.update(0.0f);
    machine.update(0.25f);
    EXPECT_NEAR(machine.normalized_time(), 0.5, 1e-4);
}

// Speed 0 shrinks each step to nothing, so ten seconds of updates bring neither the exit time of
// win nor an event of attack. Once the speed is 1 again, 0.45 s counts from the start of attack
// and passes both its events.
TEST_F(StateMachineTest, SpeedZeroFreezesTimeEventsAndExitTimes) {
    machine.set_trigger("win");
    machine.update(0.01f);
    machine.set_speed(0);
    double frozen = machine.normalized_time();
    for (int i = 0; i < 10; ++i) machine.update(1.0f);
    EXPECT_EQ(machine.current_state_name(), "win");
    // Compared exactly, not with a tolerance: adding no time must leave the value as it was.
    EXPECT_EQ(machine.normalized_time(), frozen);

    machine.play("attack");
    for (int i = 0; i < 10; ++i) machine.update(1.0f);
    EXPECT_TRUE(events.empty());
    machine.set_speed(1);
    machine.update(0.45f);
    EXPECT_EQ(events.size(), 2u);
}

// A state that is fading out must get its exit once, even when the any-state transition cuts the
// fade short. The fade's target, idle, has no Recorder and so adds nothing to the list.
TEST_F(StateMachineTest, ExitRunsWhenAFadeOutIsInterrupted) {
    machine.set_int("skill", 4);
    machine.update(0.01f);
    machine.set_int("skill", 0);
    machine.update(0.01f);  // starts the 0.5 s fade back to idle
    ASSERT_TRUE(machine.is_in_transition());
    // During a fade the state being left is still the current one, and the target is the next one.
    EXPECT_EQ(machine.next_state_name(), "idle");
    machine.set_bool("dead", true);
    machine.update(0.01f);
    EXPECT_EQ(machine.current_state_name(), "death");
    EXPECT_EQ(calls, (std::vector<std::string>{"enter skill4", "exit skill4", "enter death"}));
}

// attack is never the current state here, yet it was entered as the target of a fade, so it must
// also be exited when play cuts in. Otherwise whatever a behaviour sets up on entering would stay
// behind.
TEST_F(StateMachineTest, ExitRunsWhenAFadeInIsInterrupted) {
    machine.cross_fade_in_fixed_time("attack", 0.5f);
    machine.update(0.01f);
    ASSERT_EQ(machine.next_state_name(), "attack");
    machine.play("run");
    // The run parameter is false, which would lead from run back to idle. The played state uses up
    // this update's transition, so run can still be seen here.
    machine.update(0.01f);
    EXPECT_EQ(machine.current_state_name(), "run");
    EXPECT_FALSE(machine.is_in_transition());
    EXPECT_EQ(calls, (std::vector<std::string>{"enter attack", "exit attack"}));
}

// cross_fade takes its duration as a share of the current state's length, while
// cross_fade_in_fixed_time takes seconds. After 0.1 s the fade is half done; 0.21 s in total is
// more than 0.2 s and ends it.
TEST_F(StateMachineTest, CrossFadeCompletesAfterItsDuration) {
    machine.cross_fade("attack", 0.2f);  // 0.2 lengths of the 1 s idle clip
    machine.update(0.0f);
    EXPECT_EQ(machine.current_state_name(), "idle");
    EXPECT_TRUE(machine.is_in_transition());
    machine.update(0.1f);
    EXPECT_NEAR(machine.transition_progress(), 0.5f, 1e-4);
    machine.update(0.11f);
    EXPECT_EQ(machine.current_state_name(), "attack");
    EXPECT_FALSE(machine.is_in_transition());
    EXPECT_EQ(calls, (std::vector<std::string>{"enter attack"}));
}

// Asking for the state that is already playing does not restart it, so the times add up to 0.3 +
// 0.1 = 0.4. Giving a start time forces a restart, which shows as an exit followed by a second
// enter.
TEST_F(StateMachineTest, PlayKeepsAPlayingStateUnlessGivenATime) {
    machine.play("attack");
    machine.update(0.3f);
    machine.play("attack");
    machine.update(0.1f);
    EXPECT_NEAR(machine.normalized_time(), 0.4, 1e-4);
    machine.play("attack", -1, 0.0f);
    machine.update(0.0f);
    EXPECT_NEAR(machine.normalized_time(), 0.0, 1e-4);
    EXPECT_EQ(calls, (std::vector<std::string>{"enter attack", "exit attack", "enter attack"}));
}

// A skill of 2 fits the Upper layer's range, and wave plays on at weight 0 with its events held
// back. The first 0.6 s pass Step at 0.5 in silence. At weight 1 the next step goes from 0.6 to
// 1.6 and passes it once, at 1.5; the one held back is not sent later.
TEST_F(StateMachineTest, LayerWeightGatesEventsNotTheStateMachine) {
    machine.set_int("skill", 2);
    machine.update(0.0f);
    ASSERT_EQ(machine.current_state_name(1), "wave");
    machine.update(0.6f);
    EXPECT_TRUE(events.empty());
    machine.set_layer_weight(1, 1.0f);
    machine.update(1.0f);
    EXPECT_EQ(events, (std::vector<std::string>{"Step:1"}));
}

// The override swaps the clip behind the name attack0, while states and transitions still come
// from the base, which controller() goes on returning. The length and the events of the state
// follow the replacement: 0.25 s, and an event at 0.2 s.
TEST_F(StateMachineTest, OverrideControllerReplacesPlaceholderClips) {
    auto hero_attack = std::make_shared<AnimationClip>("hero_attack", 0.25f, false);
    hero_attack->add_event({0.2f, "OnAttack", 7});
    auto over = std::make_shared<OverrideController>(controller);
    over->set("attack0", hero_attack);
    machine.set_override_controller(over);
    EXPECT_EQ(machine.controller(), controller);
    machine.play("attack");
    machine.update(0.0f);
    EXPECT_FLOAT_EQ(machine.current_state_length(), 0.25f);
    machine.update(0.21f);
    EXPECT_EQ(events, (std::vector<std::string>{"OnAttack:7"}));

    over->set("attack0", nullptr);  // an empty clip brings the placeholder back
    machine.set_override_controller(over);
    EXPECT_FLOAT_EQ(machine.current_state_length(), 1.0f);
}

// The override is built on the very controller that is running, so the current state and the
// parameters still fit and nothing is reset.
TEST_F(StateMachineTest, OverrideOverTheSameBaseKeepsStateAndParameters) {
    machine.set_bool("run", true);
    machine.update(0.3f);
    ASSERT_EQ(machine.current_state_name(), "run");
    machine.set_override_controller(std::make_shared<OverrideController>(controller));
    EXPECT_TRUE(machine.get_bool("run"));
    EXPECT_EQ(machine.current_state_name(), "run");
}

// The exit runs inside set_controller and not at the next update; until that update no state is
// current. A copy with equal contents still counts as a change of controller.
TEST_F(StateMachineTest, ControllerChangeLeavesTheStatesItWasIn) {
    machine.play("attack");
    machine.update(0.1f);
    machine.set_controller(std::make_shared<AnimatorController>(*controller));
    EXPECT_EQ(calls, (std::vector<std::string>{"enter attack", "exit attack"}));
    EXPECT_EQ(machine.current_state_name(), "");
    machine.update(0.1f);
    EXPECT_EQ(machine.current_state_name(), "idle");
}

// A play request made inside on_enter waits for the next update. The update that enters attack
// therefore ends in attack, and behaviours that play one another's states cannot recurse within a
// single update.
TEST_F(StateMachineTest, RequestsFromBehavioursApplyAtTheNextUpdate) {
    struct PlayOnEnter : StateBehaviour {
        void on_enter(const StateContext& c) override { c.machine.play("run"); }
    };
    BehaviourRegistry reg;
    // Registered as Recorder because that is the name by which the controller asks for the
    // behaviour of attack.
    reg.add<PlayOnEnter>("Recorder");
    AnimatorStateMachine m(reg);
    m.set_controller(controller);
    m.update(0.0f);
    m.play("attack");
    m.update(0.0f);
    EXPECT_EQ(m.current_state_name(), "attack");
    m.update(0.0f);
    EXPECT_EQ(m.current_state_name(), "run");
}

// Such calls tend to repeat every frame, so each distinct mistake must be logged once however many
// rounds run. A known parameter set as the wrong type is reported like an unknown one, and reading
// a missing bool gives false.
TEST_F(StateMachineTest, UnknownNamesWarnOnceAndAreIgnored) {
    LogCapture cap;
    for (int i = 0; i < 3; ++i) {
        machine.set_bool("missing", true);
        machine.set_float("run", 1.0f);  // a bool, not a float
        machine.play("nowhere");
    }
    EXPECT_EQ(cap.count("Parameter 'missing' does not exist"), 1u);
    EXPECT_EQ(cap.count("Parameter 'run' is a bool"), 1u);
    EXPECT_EQ(cap.count("state 'nowhere' not found"), 1u);
    EXPECT_FALSE(machine.get_bool("missing"));
}

// Through the registry this machine shares the calls list with the fixture's own. That one has
// entered only idle and empty, which have no Recorder, so the single entry comes from m.
TEST_F(StateMachineTest, StatesBeforeTheFirstUpdate) {
    AnimatorStateMachine m(registry);
    m.set_controller(controller);
    EXPECT_EQ(m.current_state_name(), "");
    m.play("attack");  // where the layer starts: the default state is never entered
    m.update(0.0f);
    EXPECT_EQ(m.current_state_name(), "attack");
    EXPECT_EQ(calls, (std::vector<std::string>{"enter attack"}));
}

// Two looping motions lie at direction 1 and -1, and the parameters choose a point between them.
// The defaults, angle 0 and direction 1, put that point exactly on walk0.
TEST(AnimatorBlend, WeightsFollowTheBlendPoint) {
    auto controller = AnimatorController::from_json(R"({
      "parameters": [{"name": "angle", "type": "float"}, {"name": "direction", "type": "float", "default": 1}],
      "layers": [{"states": [{"name": "strafe", "blend": {"x": "angle", "y": "direction", "motions": [
          {"clip": "walk0", "x": 0, "y": 1}, {"clip": "back0", "x": 0, "y": -1}]}}]}]})",
                                                    "blend");
    ASSERT_TRUE(controller);
    auto walk = std::make_shared<AnimationClip>("walk0", 1.0f, true);
    walk->add_track({"", TrackProperty::Position, {{0, {0, 0, 0}}, {1, {0, 0, 2}}}});
    walk->add_event({0.5f, "Walk"});
    auto back = std::make_shared<AnimationClip>("back0", 2.0f, true);
    back->add_track({"", TrackProperty::Position, {{0, {0, 0, 0}}, {2, {0, 0, -2}}}});
    back->add_event({1.5f, "Back"});
    std::vector<std::string> events;
    AnimatorStateMachine m;
    m.set_clip_resolver(
        [&](std::string_view n) -> std::shared_ptr<const AnimationClip> { return n == "walk0" ? walk : back; });
    m.set_event_handler([&](const AnimationEvent& e) { events.push_back(e.function); });
    m.set_controller(std::make_shared<AnimatorController>(*controller));
    // Half of the 1 s clip, so the track from z 0 to 2 stands at 1. The Walk event lies exactly at
    // the end of this step and is not reported in it.
    m.update(0.5f);
    EXPECT_FLOAT_EQ(m.current_state_length(), 1.0f);  // fully at walk0
    Pose pose;
    m.sample_pose(pose);
    ASSERT_NE(pose.find("", TrackProperty::Position), nullptr);
    EXPECT_NEAR((*pose.find("", TrackProperty::Position))[2], 1.0f, 1e-4);
    // The length follows the parameter at once, with no update in between.
    m.set_float("direction", -1);
    EXPECT_FLOAT_EQ(m.current_state_length(), 2.0f);
    m.set_float("direction", 0);
    EXPECT_FLOAT_EQ(m.current_state_length(), 1.5f);  // halfway: the lengths average
    m.set_float("direction", -0.2f);
    // The clock counts in shares of the blended length, so it stands at 0.5 when the weights
    // change. With the length now between 1.5 and 2 s, 0.7 s moves it to somewhere from 0.85 to
    // 0.97. That covers Walk at 0.5 and Back at 1.5 / 2 = 0.75, but at direction -0.2 back0 is the
    // heavier motion.
    m.update(0.7f);
    EXPECT_EQ(events, (std::vector<std::string>{"Back"}));  // only the heaviest motion fires
}

}  // namespace
}  // namespace engine
