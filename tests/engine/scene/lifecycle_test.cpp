/*
 * Checks which hooks a component gets, and in what order, as objects are created, switched, moved
 * and destroyed. Recorder components append "label.hook" to a shared journal, a test acts or steps
 * the world by one frame, and the journal is compared as one string. Reading it with take() also
 * empties it, so a check covers what happened since the last take; some calls to take() are there
 * just to drop setup noise. Hooks such as enable and disable appear at once, while start, the
 * updates and destruction wait for a step. The last test does the same for systems placed around
 * the components' own work.
 */
#include "tests/engine/scene/recorder.h"

#include "engine/base/log.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

using testing::Journal;
using testing::kFrame;
using testing::Recorder;
using testing::take;

// Holds a world and the journal its recorders write to; a test steps the world itself, so nothing
// runs between its actions.
struct LifecycleFixture : ::testing::Test {
    Journal journal;  // outlives the world, whose teardown still records
    World world;
    // On an active object create and enable are already in the journal when this returns; start
    // waits for the next step.
    Recorder& add(Object& o, const std::string& label) { return o.add_component<Recorder>(journal, label); }
};

// The hook sequences of the common life events, one row per event.
TEST_F(LifecycleFixture, HookSequences) {
    struct Row {
        const char* event;
        std::function<void()> act;
        const char* expected;
    };
    // Set by the first and third rows and used by later ones, so the lambdas capture them by
    // reference.
    Object* a = nullptr;
    Object* child = nullptr;
    Recorder* b = nullptr;
    // The rows run in order on the same objects, each from the state the last one left. They
    // cannot be reordered or run alone.
    Row rows[] = {
        {"add to an active object: create then enable at once",
         [&] {
             a = &world.create_object("A");
             add(*a, "A1");
             b = &add(*a, "A2");
         },
         "A1.create A1.enable A2.create A2.enable"},
        {"first frame: starts before updates, then late updates (no fixed step yet)", [&] { world.step(kFrame); },
         "A1.start A2.start A1.update A2.update A1.late A2.late"},
        {"a child added to an inactive parent is created but not enabled",
         [&] {
             a->set_active(false);
             child = &world.create_object("C", &a->transform());
             add(*child, "C");
         },
         "A1.disable A2.disable C.create"},
        {"no hooks for an inactive subtree", [&] { world.step(kFrame); }, ""},
        {"activation enables depth first; the new child starts next frame",
         [&] {
             // A1 and A2 started in an earlier frame and get only enable; C has never been live in
             // a frame, so it starts now, ahead of the updates.
             a->set_active(true);
             world.step(kFrame);
         },
         "A1.enable A2.enable C.enable C.start A1.update A2.update C.update A1.late A2.late C.late"},
        {"disabling a component runs disable once",
         [&] {
             // The second call changes nothing and must not repeat the hook. A2 stays disabled for
             // the remaining rows.
             b->set_enabled(false);
             b->set_enabled(false);
         },
         "A2.disable"},
        {"deactivating an object with a disabled component skips it",
         [&] {
             // C goes down with its parent, while A2 is already disabled and gets no second
             // disable.
             a->set_active(false);
             a->set_active(false);
         },
         "A1.disable C.disable"},
        {"destroy runs disable (only where live) and destroy for the subtree at the end of the frame",
         [&] {
             // Brings A1 and C back to life but not A2, so the destruction below meets both live
             // and disabled components. The take() drops these enables from the row's result.
             a->set_active(true);
             take(journal);
             // Only marks the object: the step that follows still updates A1 and C, then tears the
             // subtree down. A2 gets destroy without disable.
             a->destroy();
             world.step(kFrame);
         },
         "A1.update C.update A1.late C.late A1.disable C.disable A1.destroy A2.destroy C.destroy"},
    };
    for (Row& row : rows) {
        // Names the row in a failure message, since all rows share one check.
        SCOPED_TRACE(row.event);
        row.act();
        EXPECT_EQ(take(journal), row.expected);
    }
    // Destroying the parent took the child with it.
    EXPECT_EQ(world.object_count(), 0u);
}

TEST_F(LifecycleFixture, FixedUpdateRunsPerFixedStep) {
    Object& o = world.create_object("F");
    add(o, "F").record_fixed = true;
    world.step(kFrame);  // starts; 1/60 < 0.02, no fixed step yet
    take(journal);
    world.step(kFrame);  // accumulated 2/60 >= 0.02: one fixed step before update
    EXPECT_EQ(take(journal), "F.fixed F.update F.late");
    // With the two steps above this makes 120 frames, or 2 s. Fixed time moves in steps of 0.02
    // and can lag by almost one step, hence the tolerance of 0.021.
    for (int i = 0; i < 118; ++i) world.step(kFrame);
    EXPECT_NEAR(world.time().fixed_time(), 2.0f, 0.021f);
    EXPECT_EQ(world.time().frame_count(), 120u);
}

TEST_F(LifecycleFixture, StartWaitsForEnableAndNeverRunsInsideAdd) {
    Object& o = world.create_object("O");
    Recorder& r = add(o, "R");
    // Disabled before any step, so start is still owed and comes with the first frame in which the
    // component is enabled.
    r.set_enabled(false);
    world.step(kFrame);
    EXPECT_EQ(take(journal), "R.create R.enable R.disable");
    r.set_enabled(true);
    EXPECT_EQ(take(journal), "R.enable");
    world.step(kFrame);
    EXPECT_EQ(take(journal), "R.start R.update R.late");
    // Off and on again between frames gives both hooks but no second start.
    r.set_enabled(false);
    r.set_enabled(true);
    world.step(kFrame);
    EXPECT_EQ(take(journal), "R.disable R.enable R.update R.late") << "start runs once";
}

TEST_F(LifecycleFixture, AddedDuringUpdateStartsNextFrame) {
    Object& o = world.create_object("O");
    Recorder& r = add(o, "R");
    bool added = false;
    r.on_update_do = [&] {
        // This hook runs each frame; the flag keeps it to one new object.
        if (added) return;
        added = true;
        Object& n = world.create_object("N");
        add(n, "N");
    };
    world.step(kFrame);
    // The new component gets create and enable inside R's update, but no start, update or late
    // update until the next frame.
    EXPECT_EQ(take(journal), "R.create R.enable R.start R.update N.create N.enable R.late");
    world.step(kFrame);
    EXPECT_EQ(take(journal), "N.start R.update N.update R.late N.late");
}

// Updates run in frame order (objects in creation order, components in add order)
// however the components came back: re-enabling does not move one to the end. One
// enabled during the pass runs in it when it comes later in that order, and waits for
// the next frame when it comes earlier.
TEST_F(LifecycleFixture, UpdatesKeepFrameOrderAcrossEnableAndDisable) {
    Object& a = world.create_object("A");
    Object& b = world.create_object("B");
    Recorder& a1 = add(a, "A1");
    Recorder& b1 = add(b, "B1");
    Recorder& a2 = add(a, "A2");  // added after B1, but on the earlier object
    Object& c = world.create_object("C");
    Recorder& c1 = add(c, "C1");
    for (Recorder* r : {&a1, &b1, &a2, &c1}) r->record_updates = false;
    world.step(kFrame);
    take(journal);
    for (Recorder* r : {&a1, &b1, &a2, &c1}) r->record_updates = true;

    // A1 is switched off by its own flag before its object goes inactive, so it reports disable
    // once and will not return with the object.
    a1.set_enabled(false);
    a.set_active(false);
    c.set_active(false);
    world.step(kFrame);
    EXPECT_EQ(take(journal), "A1.disable A2.disable C1.disable B1.update B1.late");

    // Brought back in the order C1, A2, A1, as the enable hooks show; the updates still run A1,
    // A2, B1, C1.
    c.set_active(true);
    a.set_active(true);
    a1.set_enabled(true);
    world.step(kFrame);
    EXPECT_EQ(take(journal),
              "C1.enable A2.enable A1.enable A1.update A2.update B1.update C1.update A1.late A2.late "
              "B1.late C1.late");

    a.set_active(false);
    c.set_active(false);
    bool woke = false;
    // B1 sits between the two objects in frame order. A's turn has passed, so A1 and A2 miss this
    // update pass, while C1 is still ahead and runs in it. The late pass comes afterwards and
    // includes all four.
    b1.on_update_do = [&] {
        if (woke) return;
        woke = true;
        a.set_active(true);
        c.set_active(true);
    };
    world.step(kFrame);
    EXPECT_EQ(take(journal),
              "A1.disable A2.disable C1.disable B1.update A1.enable A2.enable C1.enable C1.update "
              "A1.late A2.late B1.late C1.late");
}

TEST_F(LifecycleFixture, DestroyDuringUpdateTakesEffectAtFrameEnd) {
    Object& a = world.create_object("A");
    Object& b = world.create_object("B");
    Recorder& ra = add(a, "A");
    add(b, "B");
    world.step(kFrame);
    take(journal);
    // A handle turns null when its object dies. The hook below runs again in the next frame, when
    // a plain reference to B would dangle.
    Handle<Object> hb = b;
    ra.on_update_do = [&] {
        if (Object* t = hb.get()) t->destroy();
    };
    world.step(kFrame);
    // B gets its whole frame, late update included, before disable and destroy.
    EXPECT_EQ(take(journal), "A.update B.update A.late B.late B.disable B.destroy");
    EXPECT_FALSE(hb);
    world.step(kFrame);
    EXPECT_EQ(take(journal), "A.update A.late");
}

TEST_F(LifecycleFixture, DestroyComponentAndDelayedDestroy) {
    Object& o = world.create_object("O");
    Recorder& r1 = add(o, "R1");
    add(o, "R2");
    world.step(kFrame);
    take(journal);
    Handle<Recorder> h1 = r1;
    r1.destroy();
    EXPECT_TRUE(h1) << "still there until the frame ends";
    world.step(kFrame);
    EXPECT_EQ(take(journal), "R1.update R2.update R1.late R2.late R1.disable R1.destroy");
    EXPECT_FALSE(h1);
    // R2 and one component the test did not add.
    EXPECT_EQ(o.component_count(), 2u);

    Handle<Object> ho = o;
    o.destroy(0.5f);  // scaled seconds
    world.time().set_time_scale(0.0f);
    // About 1.67 s of unscaled time, well beyond the 0.5 s delay, yet none of it counts at scale
    // 0.
    for (int i = 0; i < 100; ++i) world.step(kFrame);
    EXPECT_TRUE(ho) << "time scale 0 holds a delayed destroy";
    world.time().set_time_scale(1.0f);
    // 29 frames are 0.483 s, just short of the delay.
    for (int i = 0; i < 29; ++i) world.step(kFrame);
    EXPECT_TRUE(ho);
    // The 30th frame reaches 0.5 s; one more leaves room for rounding in the summed frame times.
    world.step(kFrame);
    world.step(kFrame);
    EXPECT_FALSE(ho);
}

TEST_F(LifecycleFixture, ReparentingUnderInactiveParentDisables) {
    Object& off = world.create_object("Off");
    off.set_active(false);
    Object& o = world.create_object("O");
    add(o, "R");
    take(journal);
    // Moving under an inactive parent disables the component at once, without a step. The object's
    // own flag stays true, so moving it back to the root enables it again.
    o.transform().set_parent(&off.transform());
    EXPECT_EQ(take(journal), "R.disable");
    EXPECT_FALSE(o.active_in_hierarchy());
    EXPECT_TRUE(o.active_self());
    o.transform().set_parent(nullptr);
    EXPECT_EQ(take(journal), "R.enable");
}

TEST_F(LifecycleFixture, ExceptionInHookIsLoggedAndOthersRun) {
    struct Thrower : Component {
        void on_update() override { throw std::runtime_error("boom"); }
    };
    LogCapture cap;
    Object& o = world.create_object("O");
    // Added before the recorder, so the exception comes first in the update pass and would stop
    // the recorder if it escaped.
    o.add_component<Thrower>();
    add(o, "After");
    world.step(kFrame);
    EXPECT_TRUE(cap.contains("boom"));
    EXPECT_NE(take(journal).find("After.update"), std::string::npos);
}

TEST_F(LifecycleFixture, ApplicationEventsReachLiveComponents) {
    Object& o = world.create_object("O");
    add(o, "R");
    Object& off = world.create_object("Off");
    add(off, "X");
    // X is disabled along with its object, so none of the application events reach it.
    off.set_active(false);
    take(journal);
    world.send_application_pause(true);
    world.send_application_pause(false);
    world.send_application_quit();
    EXPECT_EQ(take(journal), "R.pause R.resume R.quit");
}

TEST_F(LifecycleFixture, WorldTeardownRunsDestroyHooks) {
    {
        // Destroyed at the end of the block, while the journal lives on in the fixture. No frame
        // is stepped, so R never starts but still gets disable and destroy.
        World local;
        Object& o = local.create_object("O");
        o.add_component<Recorder>(journal, "R");
    }
    EXPECT_EQ(take(journal), "R.create R.enable R.disable R.destroy");
}

TEST(Schedule, SystemsRunAroundOwnWorkInPhaseOrder) {
    Journal j;
    World world;
    // The journal pointer is set after the component is added, which is early enough because
    // neither hook runs before the first step.
    struct Probe : Component {
        Journal* j = nullptr;
        void on_update() override { j->push_back("update"); }
        void on_late_update() override { j->push_back("late"); }
    };
    world.create_object("P").add_component<Probe>().j = &j;
    // Without an order number the system runs after the components' updates; the negative one
    // below puts its system before them.
    world.schedule().add(Phase::Update, "after-update", [&](World&) { j.push_back("after"); });
    world.schedule().add(
        Phase::Update, "before-update", [&](World&) { j.push_back("before"); }, -1);
    world.schedule().add(Phase::Render, "render", [&](World&) { j.push_back("render"); });
    // Added after the render system but run first: the phase decides, not the order of the calls.
    world.schedule().add(Phase::Input, "input", [&](World&) { j.push_back("input"); });
    const SystemId anim = world.schedule().add(Phase::Animation, "anim", [&](World&) { j.push_back("anim"); });
    world.step(kFrame);
    EXPECT_EQ(take(j), "input before update after anim late render");
    EXPECT_TRUE(world.schedule().remove(anim));
    EXPECT_FALSE(world.schedule().contains("anim"));
    world.step(kFrame);
    EXPECT_EQ(take(j), "input before update after late render");

    // A failing system is logged; the frame goes on.
    LogCapture cap;
    // Order -2 puts it ahead of the other update systems, so those and the components' updates all
    // come after the failure and must still run.
    world.schedule().add(
        Phase::Update, "broken", [](World&) { throw std::runtime_error("no device"); }, -2);
    world.step(kFrame);
    EXPECT_TRUE(cap.contains("system 'broken' failed: no device"));
    EXPECT_EQ(take(j), "input before update after late render");
}

}  // namespace
}  // namespace engine
