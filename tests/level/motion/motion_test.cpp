// Motion components and scene helpers over frames.
#include <gtest/gtest.h>

#include "engine/scene/object.h"
#include "engine/scene/transform.h"
#include "level/motion/motion_components.h"
#include "level/motion/scene_helpers.h"
#include "tests/battle/support/character_fixture.h"

namespace Games {
namespace {

class Motion : public ::testing::Test {
protected:
    // Takes a component that is already configured, so its settings are in place when it joins the
    // object. The position is set first for the same reason: a component that remembers its
    // starting place finds the right one.
    template <class T>
    T& Add(std::unique_ptr<T> made, engine::Vector3 at = {}) {
        engine::Object& o = level.world->create_object("Moved");
        o.transform().set_local_position(at);
        // The object takes ownership and returns a more general reference. The cast back is valid
        // because the component was made as a T.
        return static_cast<T&>(o.add_component(std::move(made)));
    }
    Game::testing::CharacterWorld level;
};

// The offset curve rises from 0 to 2 and is stretched over 0.5 s. At 0.75 s a single pass holds 2,
// while a loop is 0.25 s into its second pass, halfway up, at 1.
TEST_F(Motion, MoveByCurveHoldsTheEndOffsetOrLoops) {
    struct Case {
        bool loop;
        float after;
        float x;  // expected offset
    };
    for (const Case c : {Case{false, 0.75f, 2.0f}, Case{false, 3.0f, 2.0f}, Case{true, 0.75f, 1.0f}}) {
        SCOPED_TRACE(std::string(c.loop ? "loop " : "once ") + std::to_string(c.after));
        auto made = std::make_unique<MoveByCurve>();
        made->offsetX = engine::Curve::linear(0, 0, 1, 2);
        made->time = 0.5f;
        made->loop = c.loop;
        MoveByCurve& move = Add(std::move(made), {10, 0, 0});
        level.Run(c.after);
        // The offset changes by 4 units per second, so the tolerance of 0.15 allows for a timing
        // error of about 0.04 s.
        EXPECT_NEAR(move.transform().local_position().x, 10 + c.x, 0.15f);
        EXPECT_EQ(move.stopped(), !c.loop);
        // Disabling takes the offset away again, whether the movement has stopped or is still
        // looping.
        move.set_enabled(false);
        EXPECT_NEAR(move.transform().local_position().x, 10.0f, 1e-5f);
    }
}

// The total time is exactly three frames, so eight frames hold two full passes with the still
// frame after each.
TEST_F(Motion, RotateByCurveSpendsOneStillFrameBetweenPasses) {
    auto made = std::make_unique<RotateByCurve>();
    made->useOneForAll = true;
    // A constant curve turns the object in each frame of a pass, so a frame without a turn can
    // only be the gap.
    made->Curve = engine::Curve::constant(0, 1, 1);
    made->Scale = 60;
    made->TotalTime = 3 * Game::testing::CharacterWorld::kFrame;
    made->Constantly = true;
    RotateByCurve& rotate = Add(std::move(made));
    std::vector<bool> turned;
    for (int frame = 0; frame < 8; ++frame) {
        const engine::Quaternion before = rotate.transform().local_rotation();
        level.Frames(1);
        const engine::Quaternion after = rotate.transform().local_rotation();
        // Compared exactly and part by part, since even the smallest turn counts as movement.
        turned.push_back(before.x != after.x || before.y != after.y || before.z != after.z || before.w != after.w);
    }
    // Three turning frames, one still, three turning...
    EXPECT_EQ(turned, (std::vector<bool>{true, true, true, false, true, true, true, false}));
}

// Pos is a fraction of the way and the loop takes 1 s, so seconds add to it directly. 0.9 + 0.3 =
// 1.2 wraps to 0.2, and 0.1 - 0.3 = -0.2 wraps to 0.8. The other two cases stay inside the range.
TEST_F(Motion, CloudMoveWrapsInBothDirections) {
    struct Case {
        int direction;
        float pos, seconds, expected;
    };
    for (const Case c : {Case{-1, 0.1f, 0.3f, 0.8f}, Case{1, 0.9f, 0.3f, 0.2f}, Case{1, 0.2f, 0.3f, 0.5f},
                         Case{-1, 0.5f, 0.2f, 0.3f}}) {
        SCOPED_TRACE(c.pos);
        auto made = std::make_unique<CloudMove>();
        made->StartPos = {0, 0, 0};
        made->EndPos = {10, 0, 0};
        made->LoopTime = 1;
        made->Direction = c.direction;
        made->Pos = c.pos;
        CloudMove& cloud = Add(std::move(made));
        // Called directly instead of running frames, which gives exact steps and allows the tight
        // tolerance.
        cloud.Advance(c.seconds);
        EXPECT_NEAR(cloud.Pos, c.expected, 1e-5f);
        EXPECT_NEAR(cloud.transform().local_position().x, 10 * c.expected, 1e-4f);
    }
}

// The curve ends at 1 and is multiplied by 2, so the scale goes from 1 to 3. The run lasts twice
// the total time: an offset added again would show as more than 3.
TEST_F(Motion, ScaleByCurveAddsItsOffsetOnceAndRestoresTheScale) {
    auto made = std::make_unique<ScaleByCurve>();
    made->useOneForAll = true;
    made->Curve = engine::Curve::linear(0, 0, 1, 1);
    made->Scale = 2;
    made->TotalTime = 0.5f;
    ScaleByCurve& scale = Add(std::move(made));
    level.Run(1.0f);
    EXPECT_NEAR(scale.transform().local_scale().y, 3.0f, 0.1f);
    scale.set_enabled(false);
    // The comparison is exact, so the original scale has to be put back as stored and not worked
    // out by subtraction.
    EXPECT_EQ(scale.transform().local_scale(), engine::Vector3::one());
}

// The 0.5 s delay is waited for once only. After that, switching the object on lasts no longer
// than one frame.
TEST_F(Motion, AutoDisableAfterSwitchesOffAgainInTheFirstFrameOfALaterActivation) {
    auto made = std::make_unique<AutoDisableAfter>();
    made->DelayTime = 0.5f;
    AutoDisableAfter& helper = Add(std::move(made));
    level.Run(0.45f);
    EXPECT_TRUE(helper.object().active_self());
    level.Run(0.1f);
    EXPECT_FALSE(helper.object().active_self());
    helper.object().set_active(true);
    level.Frames(1);
    EXPECT_FALSE(helper.object().active_self());
}

// The entries are listed with the later time first, so the result 2, 1 shows that time decides and
// not the position in the list.
TEST_F(Motion, ObjectControllerFiresEachEntryOnceInOrderPerActivation) {
    auto made = std::make_unique<ObjectController>();
    std::vector<int> fired;
    made->GOS.resize(2);
    made->GOS[0].time = 0.5f;
    made->GOS[0].Event.push_back([&] { fired.push_back(1); });
    made->GOS[1].time = 0.2f;
    made->GOS[1].Event.push_back([&] { fired.push_back(2); });
    ObjectController& controller = Add(std::move(made));
    level.Run(1.0f);
    EXPECT_EQ(fired, (std::vector<int>{2, 1}));
    // Enabling again starts a new round from time zero, in which both entries fire once more: 2 +
    // 2 = 4.
    controller.set_enabled(false);
    controller.set_enabled(true);
    level.Run(1.0f);
    EXPECT_EQ(fired.size(), 4u);
}

// The target is switched off as soon as the component is added, before a frame has run, and comes
// on between 0.45 and 0.55 s.
TEST_F(Motion, ActiveDelaySwitchesItsObjectOnAfterEachDelay) {
    engine::Object& target = level.world->create_object("Delayed");
    auto made = std::make_unique<ActiveDelay>();
    made->DelayTime = 0.5f;
    made->DelayGo = &target;
    Add(std::move(made));
    EXPECT_FALSE(target.active_self());
    level.Run(0.45f);
    EXPECT_FALSE(target.active_self());
    level.Run(0.1f);
    EXPECT_TRUE(target.active_self());
}

}  // namespace
}  // namespace Games
