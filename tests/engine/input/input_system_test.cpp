/*
 * Steps a World that has an Input attached and checks when input becomes visible to the components
 * in it. Events come from a scripted source or are queued on the Input directly, and world.step
 * takes them in before the components update. Small watcher components record what they are told,
 * so a test can compare whole lists and catch a notice that is late, missing or repeated.
 */
#include "engine/input/input_system.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/input/scripted_input.h"
#include "engine/scene/component.h"
#include "engine/scene/object.h"

namespace engine {
namespace {

// Notes the frames in which its update saw Space go down and come up.
struct SpaceWatcher : Component {
    // Frame numbers rather than flags, so an edge seen twice would show as a second entry.
    std::vector<std::uint64_t> downs, ups;

protected:
    void on_update() override {
        // The pointer is used directly, so attach_input must have run on the world before this
        // update.
        Input* in = find_input(world());
        if (in->key_down(Key::Space)) downs.push_back(world().time().frame_count());
        if (in->key_up(Key::Space)) ups.push_back(world().time().frame_count());
    }
};

TEST(InputSystem, ComponentsSeeEdgesInTheFrameThatPolledThem) {
    World world;
    auto script = std::make_shared<ScriptedInput>();
    script->at(2).press(Key::Space).at(4).release(Key::Space);
    attach_input(world, script);
    auto& watcher = world.create_object("Watcher").add_component<SpaceWatcher>();
    // Six steps play script frames 0 to 5, leaving one frame after the release in which no edge
    // may show.
    for (int i = 0; i < 6; ++i) world.step(0.02f);
    // Script frame n is polled by world frame n + 1.
    EXPECT_EQ(watcher.downs, (std::vector<std::uint64_t>{3}));
    EXPECT_EQ(watcher.ups, (std::vector<std::uint64_t>{5}));
}

TEST(InputSystem, WithoutSourceAppliesQueuedEvents) {
    World world;
    Input& input = attach_input(world);
    EXPECT_EQ(find_input(world), &input);
    input.queue(KeyEvent{Key::Escape, true});
    world.step(0.02f);
    EXPECT_TRUE(input.key_down(Key::Escape));
    // Nothing is queued for this step: it ends the down edge, while the key stays held because no
    // release arrived.
    world.step(0.02f);
    EXPECT_FALSE(input.key_down(Key::Escape));
    EXPECT_TRUE(input.key(Key::Escape));
    EXPECT_EQ(input.frame(), 2u);
}

// Notes the application focus events it is sent.
struct FocusWatcher : Component {
    std::vector<bool> events;

protected:
    void on_application_focus(bool focused) override { events.push_back(focused); }
};

TEST(InputSystem, AWindowFocusLossReachesComponentsOnce) {
    World world;
    Input& input = attach_input(world);
    auto& watcher = world.create_object("Watcher").add_component<FocusWatcher>();
    world.step(0.02f);
    input.queue(KeyEvent{Key::W, true});
    // Queued behind the press for the same step, so the focus loss has to undo a key that has only
    // just gone down.
    input.queue(FocusLostEvent{});
    world.step(0.02f);
    EXPECT_FALSE(input.key(Key::W)) << "what was held counts as released";
    world.step(0.02f);
    EXPECT_EQ(watcher.events, (std::vector<bool>{false}));
}

// Notes the application pause events it is sent.
struct PauseWatcher : Component {
    std::vector<bool> events;

protected:
    void on_application_pause(bool paused) override { events.push_back(paused); }
};

TEST(InputSystem, AppPauseEventsReachComponentsAndReleaseHeldKeys) {
    World world;
    Input& input = attach_input(world);
    auto& watcher = world.create_object("Watcher").add_component<PauseWatcher>();
    world.step(0.02f);
    input.queue(KeyEvent{Key::W, true});
    input.queue(AppPauseEvent{true});
    world.step(0.02f);
    EXPECT_FALSE(input.key(Key::W)) << "a key held while the app was away counts as released";
    input.queue(AppPauseEvent{false});
    world.step(0.02f);
    // One more step with nothing queued shows that the resume is not sent again.
    world.step(0.02f);
    EXPECT_EQ(watcher.events, (std::vector<bool>{true, false}));
}

}  // namespace
}  // namespace engine
