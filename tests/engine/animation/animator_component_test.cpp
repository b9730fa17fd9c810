/*
 * Steps a small world by hand and checks that animation components follow its clock: clip tracks
 * pose a named child, clip events reach handlers on the same object, and disabling, time scale and
 * looping act on the clip's time. The fixture joins a parsed controller, a clip built in code and
 * a resolver to an Animator, while a Listener writes the events it receives into a vector that
 * tests compare. The last two tests drive a ClipPlayer, which plays clips without a controller.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/animation/animation_event_target.h"
#include "engine/animation/animator.h"
#include "engine/animation/clip_player.h"
#include "engine/base/log.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

// The attack clip's events lie at 0.15, 0.25 and 0.35 s, halfway between multiples of this step,
// so rounding in the summed time cannot push an event into a neighbouring frame.
constexpr float kFrame = 0.1f;

// Records the events it registered for.
class Listener : public Component, public AnimationEventTarget {
public:
    explicit Listener(std::vector<std::string>* out) : out_(out) {}

protected:
    // Handlers come in two forms: one takes the event and can read its values, the other takes
    // nothing. There is no handler for OnNobody, and the missing-receiver warning depends on that.
    void on_create() override {
        on_animation_event("OnAttack", [this](const AnimationEvent& e) {
            out_->push_back("OnAttack " + std::to_string(e.int_value));
        });
        on_animation_event("OnSkill", [this] { out_->push_back("OnSkill"); });
    }

private:
    std::vector<std::string>* out_;
};

class AnimatorComponent : public ::testing::Test {
protected:
    // hero and arm are bound from world, so world must stay declared above them: members are
    // initialised in declaration order.
    AnimatorComponent() : hero(world.create_object("Hero")), arm(world.create_object("Arm", &hero.transform())) {
        auto controller = AnimatorController::from_json(R"({
          "parameters": [{"name": "attack", "type": "int"}],
          "layers": [{"default": "idle", "states": [{"name": "idle"}, {"name": "attack", "clip": "attack0"}],
            "transitions": [
              {"from": "idle", "to": "attack", "conditions": [{"parameter": "attack", "mode": "greater", "value": 0}]},
              {"from": "attack", "to": "idle", "exit_time": 1}]}]})",
                                                        "hero");
        attack = std::make_shared<AnimationClip>("attack0", 0.5f, false);
        attack->add_event({0.15f, "OnAttack", 2});
        attack->add_event({0.25f, "OnSkill"});
        attack->add_event({0.35f, "OnNobody"});
        // Both tracks run evenly over the clip's 0.5 s, so at 0.25 s the position is z 0.5 and the
        // scale 2.
        attack->add_track({"Arm", TrackProperty::Position, {{0, {0, 0, 0}}, {0.5f, {0, 0, 1}}}});
        attack->add_track({"Arm", TrackProperty::Scale, {{0, {1, 1, 1}}, {0.5f, {3, 3, 3}}}});
        animator = &hero.add_component<Animator>();
        animator->set_clip_resolver([this](std::string_view name) -> std::shared_ptr<const AnimationClip> {
            return name == "attack0" ? attack : nullptr;
        });
        animator->set_controller(std::make_shared<AnimatorController>(*controller));
        hero.add_component<Listener>(&events);
    }

    World world;
    Object& hero;
    Object& arm;
    std::shared_ptr<AnimationClip> attack;
    Animator* animator = nullptr;
    std::vector<std::string> events;
};

// The transition lands at the start of attack, so the four steps after it carry the clip to 0.4 s:
// past all three events, but short of the 0.5 s end where the exit time would lead back to idle.
TEST_F(AnimatorComponent, RunsInTheFramePhaseAndSendsEventsToTargets) {
    world.step(kFrame);
    EXPECT_EQ(animator->current_state_name(), "idle");
    animator->set_int("attack", 1);
    world.step(kFrame);
    EXPECT_EQ(animator->current_state_name(), "attack");
    LogCapture cap;
    for (int i = 0; i < 4; ++i) world.step(kFrame);
    EXPECT_EQ(events, (std::vector<std::string>{"OnAttack 2", "OnSkill"}));
    EXPECT_EQ(cap.count("event 'OnNobody' on 'Hero' has no receiver"), 1u);
}

TEST_F(AnimatorComponent, TracksMoveNamedChildren) {
    animator->play("attack");
    // A step of no length enters the state, so the next one is exactly 0.25 s of clip time.
    world.step(0.0f);
    world.step(0.25f);
    EXPECT_NEAR(arm.transform().local_position().z, 0.5f, 1e-4);
    EXPECT_NEAR(arm.transform().local_scale().x, 2.0f, 1e-4);
    EXPECT_NEAR(hero.transform().local_position().z, 0.0f, 1e-6);  // only the named child moves
}

// At time scale 0 a scaled step is 0 s long and the clip stays at its start. The unscaled step
// still counts 0.1 s, which is 0.1 / 0.5 = 0.2 of the clip.
TEST_F(AnimatorComponent, ScaledAndUnscaledTime) {
    animator->play("attack");
    world.time().set_time_scale(0);
    world.step(kFrame);
    world.step(kFrame);
    EXPECT_EQ(animator->normalized_time(), 0.0);
    animator->set_update_mode(Animator::UpdateMode::UnscaledTime);
    world.step(kFrame);
    EXPECT_NEAR(animator->normalized_time(), 0.2, 1e-4);
}

// The five disabled steps would cover the whole clip, yet its time does not move. As the state is
// kept, the 0.2 s after enabling count from the start of attack and pass just the event at 0.15 s.
TEST_F(AnimatorComponent, DisabledAnimatorsStandStill) {
    animator->set_keep_state_on_disable(true);
    animator->play("attack");
    world.step(0.0f);
    animator->set_enabled(false);
    for (int i = 0; i < 5; ++i) world.step(kFrame);
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(animator->normalized_time(), 0.0);
    animator->set_enabled(true);
    world.step(0.2f);
    EXPECT_EQ(events.size(), 1u);
}

// Without keep_state_on_disable, deactivating the object drops the state along with the
// parameters. The int is 0 again, so the condition for attack fails and the animator stays in
// idle.
TEST_F(AnimatorComponent, ReenabledAnimatorsStartAgain) {
    animator->set_int("attack", 1);
    world.step(kFrame);
    world.step(kFrame);
    ASSERT_EQ(animator->current_state_name(), "attack");
    hero.set_active(false);
    EXPECT_EQ(animator->get_int("attack"), 0);  // parameters back to their defaults
    hero.set_active(true);
    world.step(kFrame);
    EXPECT_EQ(animator->current_state_name(), "idle");
}

TEST_F(AnimatorComponent, ClipPlayerPlaysSamplesAndFinishes) {
    Object& door = world.create_object("Door");
    // Named Arm because the attack clip's tracks find their target by that path.
    Object& wing = world.create_object("Arm", &door.transform());
    auto& player = door.add_component<ClipPlayer>();
    door.add_component<Listener>(&events);
    player.add_clip(attack, "open");
    EXPECT_TRUE(player.sample_first_frame("open"));
    EXPECT_FALSE(player.is_playing());
    EXPECT_NEAR(wing.transform().local_scale().x, 1.0f, 1e-5);

    ASSERT_TRUE(player.play("open"));
    EXPECT_TRUE(player.is_playing("open"));
    world.step(0.2f);
    EXPECT_EQ(events, (std::vector<std::string>{"OnAttack 2"}));
    EXPECT_NEAR(wing.transform().local_position().z, 0.4f, 1e-4);
    // Another 0.5 s runs past the clip's end. OnSkill becomes the second recorded event; OnNobody
    // is passed too but has no handler.
    for (int i = 0; i < 5; ++i) world.step(kFrame);
    EXPECT_FALSE(player.is_playing());
    EXPECT_NEAR(wing.transform().local_position().z, 1.0f, 1e-4);  // rests on the last frame
    EXPECT_EQ(events.size(), 2u);

    LogCapture cap;
    EXPECT_FALSE(player.play("close"));
    EXPECT_TRUE(cap.contains("'Door' has no clip 'close'"));
}

TEST_F(AnimatorComponent, ClipPlayerPlaysItsDefaultClipWhenEnabled) {
    Object& pickup = world.create_object("Pickup");
    // The default clip starts when the object is enabled, so the object stays inactive until the
    // player knows its clips.
    pickup.set_active(false);
    auto& player = pickup.add_component<ClipPlayer>();
    auto spin = std::make_shared<AnimationClip>("spin", 1.0f, true);
    player.add_clip(spin);
    player.set_default_clip("spin");
    pickup.set_active(true);
    EXPECT_TRUE(player.is_playing("spin"));
    // Six quarter seconds make 1.5 s, which leaves 0.5 s in a 1 s loop.
    for (int i = 0; i < 6; ++i) world.step(0.25f);
    EXPECT_TRUE(player.is_playing("spin"));  // loops
    EXPECT_NEAR(player.time(), 0.5f, 1e-4);
}

}  // namespace
}  // namespace engine
