// Fade controller and parts, the buff effect fade-out, and the effect table's
// rows and warnings.
#include <gtest/gtest.h>

#include "engine/base/log.h"
#include "engine/scene/object.h"
#include "engine/scene/template.h"
#include "engine/ui/canvas.h"
#include "level/effects/effect_fade_out.h"
#include "level/effects/effect_system.h"
#include "level/effects/fade_controller.h"
#include "level/effects/fade_parts.h"
#include "tests/battle/support/character_fixture.h"

namespace Games {
namespace {

// Drives fade controllers and fade parts through simulated time in a CharacterWorld, then checks
// the effect table's lookups, log messages and shared instance. A counting part sits on the
// controller's object, so a test sees which fade calls reach the parts rather than how a fade
// looks. Components with settings that matter at creation are filled in first and added
// afterwards, because adding them runs their creation code at once. Time moves when a test calls
// level.Run or level.Frames, so deadlines are probed by running to just before them and then just
// past them.
struct CountingFade : FadeBase {
    int ins = 0, outs = 0;
    void FadeIn() override { ++ins; }
    void FadeOut() override { ++outs; }
};

class Fades : public ::testing::Test {
protected:
    // A controller object with a counting part, configured before its creation runs.
    FadeController& Controller(bool defaultActive, bool autoDisable, float disableTime = 0.5f) {
        engine::Object& o = level.world->create_object("Faded");
        // The part goes on first, so it is already on the object when the controller's creation
        // runs.
        part = &o.add_component<CountingFade>();
        // Built detached so that its fields can be set first. Adding it by type would run creation
        // with the default values, too late for DefaultActive, which takes effect during the add.
        auto controller = std::make_unique<FadeController>();
        controller->DefaultActive = defaultActive;
        controller->AutoDisable = autoDisable;
        controller->DisableTime = disableTime;
        return static_cast<FadeController&>(o.add_component(std::move(controller)));
    }
    Game::testing::CharacterWorld level;
    // Not owned. It points at the part made last, so a test that calls Controller again gets a
    // fresh part with both counts at zero.
    CountingFade* part = nullptr;
};

TEST_F(Fades, FadeOutOnlyActsOnAnOnObjectWithoutAPendingSwitchOff) {
    struct Case {
        const char* name;
        bool autoDisable;
        bool switchedOff;
        int calls;  // FadeOut calls made
        int faded;  // parts' fade-outs seen
    };
    // No time passes between the calls of a case. With auto-disable the first call reaches the
    // part and starts the 0.5 s wait, and the second falls inside that wait and is dropped: 2
    // calls, 1 fade-out. Without it nothing is pending, so both calls get through.
    for (const Case c : {Case{"off object", false, true, 1, 0}, Case{"no auto-disable, twice", false, false, 2, 2},
                         Case{"auto-disable pending", true, false, 2, 1}}) {
        SCOPED_TRACE(c.name);
        FadeController& controller = Controller(true, c.autoDisable);
        if (c.switchedOff) controller.object().set_active(false);
        for (int i = 0; i < c.calls; ++i) controller.FadeOut();
        EXPECT_EQ(part->outs, c.faded);
    }
}

TEST_F(Fades, AnAutoDisableSwitchesTheObjectOffAfterItsTime) {
    FadeController& controller = Controller(true, true, 0.5f);
    controller.FadeOut();
    EXPECT_TRUE(controller.fading());
    // 0.4 s is short of the 0.5 s limit and 0.4 + 0.2 = 0.6 s is past it. The 0.1 s on either side
    // keeps frame steps from deciding the result.
    level.Run(0.4f);
    EXPECT_TRUE(controller.object().active_self());
    level.Run(0.2f);
    EXPECT_FALSE(controller.object().active_self());
    EXPECT_FALSE(controller.fading());
}

TEST_F(Fades, AFadeInCancelsAPendingSwitchOff) {
    FadeController& controller = Controller(true, true, 0.5f);
    controller.FadeOut();
    level.Run(0.2f);
    // This comes 0.2 s into the 0.5 s wait. The next second runs well past the old deadline, so a
    // switch-off that was still pending would show as an inactive object.
    controller.FadeIn();
    level.Run(1.0f);
    EXPECT_TRUE(controller.object().active_self());
    EXPECT_FALSE(controller.fading());
    // A new fade-out works again.
    controller.FadeOut();
    // One fade-out from before the cancel and one from after it. Had the cancelled wait still
    // counted as pending, the second call would have been dropped and the count would stay at 1.
    EXPECT_EQ(part->outs, 2);
}

TEST_F(Fades, AControllerThatStartsOffFadesInWhenSwitchedOn) {
    // The object is switched off within the add itself, so the check below needs no frame to run
    // first.
    FadeController& controller = Controller(false, false);
    EXPECT_FALSE(controller.object().active_self());
    EXPECT_EQ(part->ins, 0);
    controller.FadeIn();
    EXPECT_TRUE(controller.object().active_self());
    // A lower bound, since the part may be told more than once while its object is switched on.
    // What matters is that a fade-in on an object that was off is not lost.
    EXPECT_GE(part->ins, 1);
}

TEST_F(Fades, AnAutoFadeOutFadesOnceAfterItsTimePerActivation) {
    engine::Object& o = level.world->create_object("Auto");
    part = &o.add_component<CountingFade>();
    auto made = std::make_unique<FadeController>();
    made->AutoFadeOut = true;
    made->FadeOutTime = 0.5f;
    auto& controller = static_cast<FadeController&>(o.add_component(std::move(made)));
    // The limit is 0.5 s: nothing has faded at 0.45 s, one fade-out is seen by 0.55 s, and 2 s
    // more add none, so the timer does not repeat.
    level.Run(0.45f);
    EXPECT_EQ(part->outs, 0);
    level.Run(0.1f);
    EXPECT_EQ(part->outs, 1);
    level.Run(2.0f);
    EXPECT_EQ(part->outs, 1);
    // Switching off and on begins a new activation, which arms the timer again. 0.6 s later the
    // count goes from 1 to 2.
    o.set_active(false);
    o.set_active(true);
    level.Run(0.6f);
    EXPECT_EQ(part->outs, 2);
    EXPECT_TRUE(controller.faded());
}

TEST_F(Fades, AMeshFadeReversedMidwayKeepsItsTimer) {
    engine::Object& o = level.world->create_object("Mesh");
    MeshFade& fade = o.add_component<MeshFade>();
    fade.AnimationTime = 1;
    fade.FadeOut();
    level.Run(0.3f);
    const float mid = fade.timer();
    EXPECT_NEAR(mid, 0.3f, 0.02f);
    fade.FadeIn();
    level.Frames(1);
    // The timer goes on rising from about 0.3 after the reversal. A restart from zero would leave
    // it below mid after one frame. The 0.8 s that follow cover the 0.7 left of the animation
    // time, after which the timer is back at zero.
    EXPECT_GT(fade.timer(), mid);
    level.Run(0.8f);
    EXPECT_FALSE(fade.fading());
    EXPECT_EQ(fade.timer(), 0.0f);
}

TEST_F(Fades, ACanvasGroupFadeFollowsItsCurveForItsTimeThenKeepsTheLastAlpha) {
    engine::Object& o = level.world->create_object("Group");
    auto& group = o.add_component<engine::ui::CanvasGroup>();
    auto made = std::make_unique<CanvasGroupFade>();
    made->FadeTime = 0.5f;
    made->DefultAlpha = 0.7f;
    made->FadeOutCurve = engine::Curve::linear(0, 1, 1, 0);
    auto& fade = static_cast<CanvasGroupFade&>(o.add_component(std::move(made)));
    // The default alpha is already on the group after the add, before any frame has run.
    EXPECT_FLOAT_EQ(group.alpha, 0.7f);
    fade.FadeOut();
    level.Run(0.25f);
    // 0.25 s is half of the 0.5 s fade, and the curve falls from 1 to 0, so its middle gives 0.5.
    // The tolerance covers the frame steps.
    EXPECT_NEAR(group.alpha, 0.5f, 0.04f);
    level.Run(0.3f);
    const float last = group.alpha;
    // Alpha is 1 - t / 0.5, so a value under 0.05 means that the last sample was taken after 0.475
    // s.
    EXPECT_LT(last, 0.05f);
    EXPECT_GT(last, 0.0f);  // the last value set before the time ran out
    level.Run(0.5f);
    EXPECT_EQ(group.alpha, last);
}

TEST_F(Fades, AStartedEffectFadeOutDestroysItsObjectAtTheEnd) {
    engine::Object& o = level.world->create_object("Buff effect");
    EffectFadeOut& fade = o.add_component<EffectFadeOut>();
    fade.FadeOutTime = 0.5f;
    // The object goes away during the test. The handle then reads as null, where the reference o
    // would dangle.
    engine::Handle<engine::Object> handle(o);
    level.Run(1.0f);
    EXPECT_TRUE(handle.get());  // not started: it stays
    fade.StartFadeOut();
    level.Run(0.45f);
    EXPECT_TRUE(handle.get());
    level.Run(0.1f);
    level.Frames(1);
    EXPECT_FALSE(handle.get());
}

// --- the effect table ---

class Effects : public ::testing::Test {
protected:
    // The rows are moved in before the add because creation already reads them: a duplicate body
    // type is logged before this method returns.
    EffectSystem& Table(std::vector<MonsterEffect> rows) {
        engine::Object& o = level.world->create_object("Effects");
        auto made = std::make_unique<EffectSystem>();
        made->Effects = std::move(rows);
        return static_cast<EffectSystem&>(o.add_component(std::move(made)));
    }
    // Borrows a template the level already has. The tests ask whether something is spawned, not
    // what it looks like.
    std::shared_ptr<engine::Template> Effect() { return level.level->text; }
    Game::testing::CharacterWorld level;
};

TEST_F(Effects, MissingRowsAndTemplatesAreWarnedAndSpawnNothing) {
    using GameClient::BodyType;
    // After the body type come the hit, dead and critical dead effects. This row has just the
    // normal dead effect, so two of its lookups must warn and one must not.
    MonsterEffect stone{BodyType::Stone, nullptr, Effect(), nullptr};
    EffectSystem& table = Table({stone});
    struct Case {
        const char* name;
        BodyType type;
        bool dead;
        bool crit;
        const char* warning;
    };
    for (const Case c :
         {Case{"no row, hit", BodyType::Soul, false, false, "[Game] Not hit effect for character type Soul"},
          Case{"no row, dead", BodyType::Soul, true, false, "[Game] Not dead effect for character bodytype Soul"},
          Case{"row without hit effect", BodyType::Stone, false, false,
               "[Game] Character typeStone hit effect is null"},
          Case{"row without crit dead effect", BodyType::Stone, true, true,
               "[Game] Character typeStone dead effect is null using crit effect True"}}) {
        SCOPED_TRACE(c.name);
        // A new capture for each case, so a message logged by an earlier case cannot satisfy a
        // later one.
        engine::LogCapture capture;
        if (c.dead) {
            table.ShowDeadEffect(c.type, {}, c.crit);
        } else {
            EXPECT_EQ(table.ShowHitEffect(c.type, {}), nullptr);
        }
        EXPECT_TRUE(capture.contains(c.warning));
    }
    // The normal dead effect is there: no warning.
    engine::LogCapture capture;
    table.ShowDeadEffect(BodyType::Stone, {}, false);
    EXPECT_FALSE(capture.contains("dead effect is null"));
}

TEST_F(Effects, ADuplicateBodyTypeWarnsAndKeepsTheFirstRow) {
    using GameClient::BodyType;
    engine::LogCapture capture;
    // The first row has a hit effect and the second has none, so the non-null result below shows
    // which row was kept.
    EffectSystem& table = Table(
        {{BodyType::Animal, Effect(), nullptr, nullptr}, {BodyType::Animal, nullptr, nullptr, nullptr}});
    EXPECT_TRUE(capture.contains("Animal twice"));
    EXPECT_NE(table.ShowHitEffect(BodyType::Animal, {1, 2, 3}), nullptr);
}

TEST_F(Effects, AnOldTablesDestroyLeavesTheNewTableItsRows) {
    using GameClient::BodyType;
    EffectSystem& old = Table({{BodyType::Soul, Effect(), nullptr, nullptr}});
    EffectSystem& fresh = Table({{BodyType::Soul, Effect(), nullptr, nullptr}});
    old.object().destroy();
    // Lets the destroy finish. By then the new table is the shared instance, so the old one's
    // cleanup must not clear it. If it did, Ins() would no longer return fresh.
    level.Frames(1);
    EXPECT_EQ(EffectSystem::Ins(), &fresh);
    EXPECT_NE(fresh.ShowHitEffect(BodyType::Soul, {}), nullptr);
}

}  // namespace
}  // namespace Games
