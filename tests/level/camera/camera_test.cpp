// The game camera: easing by frame, the border auto-pitch, the parked look-at,
// the boss-death slow motion and its end; the shakes and the colour effects.
#include <gtest/gtest.h>

#include <cmath>

#include "battle/characters/character_base.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/camera_shake.h"
#include "engine/scene/time.h"
#include "engine/scene/transform.h"
#include "level/camera/camera_shakes.h"
#include "level/camera/qelt_camera.h"
#include "tests/battle/support/character_fixture.h"

namespace Games {
namespace {

// Runs the camera through whole world frames and reads the outcome from its transform and the
// world's clock. The fixture builds a hero and a camera but leaves SetTarget to the tests, which
// set angle, distance and flags and then step frames before checking. The pitch tests switch
// easing off, so that the view shows the computed angle directly. The boss-death settings are
// static, outlive a single camera and point at curves owned by a test, so they are cleared after
// each one.
constexpr float kRadToDeg = 57.29577951308232f;

// The dot product of two unit quaternions is the cosine of half the angle between them: a quarter
// turn gives 0.7071, acos makes that 45 degrees and doubling makes it 90. abs is needed because q
// and -q are the same rotation, and min because a rounded dot just above 1 would make acos return
// NaN.
float AngleBetween(engine::Quaternion a, engine::Quaternion b) {
    const float dot = std::abs(a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w);
    return 2.0f * std::acos(std::min(dot, 1.0f)) * kRadToDeg;
}

// Positive when looking down. asin cannot tell the two sides of the vertical apart: 91 degrees
// reads as 89, so a check for flipping over has to look at forward().z as well.
float Pitch(const engine::Transform& t) { return std::asin(-t.forward().y) * kRadToDeg; }

class Camera : public ::testing::Test {
protected:
    void SetUp() override {
        engine::World& w = *level.world;
        engine::Object& hero = w.create_object("Hero");
        target = &hero.add_component<Game::CharacterBase>();
        engine::Object& o = w.create_object("Camera");
        o.add_component<engine::Camera>();
        camera = &o.add_component<QeltCamera>();
        level.Frames(1);
    }
    void TearDown() override {
        // BossDeath holds the addresses of curves and a float that live on the test's stack and
        // are gone by now; left in place, they would dangle into the next test.
        QeltCamera::BossDeath = {};
        level.world->time().set_time_scale(1);
    }
    engine::Transform& view() { return camera->transform(); }

    Game::testing::CharacterWorld level;
    Game::CharacterBase* target = nullptr;
    QeltCamera* camera = nullptr;
};

TEST_F(Camera, EasingClosesThreePercentOfTheAngleAFrameAndTheDistanceByFrameTime) {
    // The angle must shrink by the same factor at all three frame lengths, from 45 to about 43.65
    // degrees, while the share of the distance grows with dt: 1/6, 1/3 and 2/3.
    for (const float dt : {1.0f / 60.0f, 1.0f / 30.0f, 1.0f / 15.0f}) {
        SCOPED_TRACE(dt);
        camera->TargetAngle = {45, 0, 0};
        camera->SetTarget(target);
        // The pose is reset after SetTarget on each pass, so all three frame times start from the
        // same 45 degree gap and the same distance.
        view().set_rotation(engine::Quaternion::identity());
        view().set_position({0, 3, -20});
        const engine::Quaternion goal = engine::Quaternion::euler(45, 0, 0);
        const float before = AngleBetween(view().rotation(), goal);
        const engine::Vector3 from = view().position();
        // The goal position is taken along the view of the frame's start.
        const engine::Vector3 to = target->Position() + engine::Vector3::back() * camera->CameraDistance;
        level.world->step(dt);
        EXPECT_NEAR(AngleBetween(view().rotation(), goal), before * 0.97f, 0.05f);
        const engine::Vector3 expected = from + (to - from) * (dt * 10);
        EXPECT_NEAR(engine::distance(view().position(), expected), 0.0f, 1e-3f);
    }
}

TEST_F(Camera, WithoutEasingTheCameraSitsAtItsGoal) {
    camera->TargetAngle = {30, 90, 0};
    camera->Offset = {0, 1, 0};
    camera->SetTarget(target);
    camera->lerp = false;
    // Since the goal position follows the view of a frame's start, a second frame lets the
    // position catch up with the rotation.
    level.Frames(2);
    EXPECT_NEAR(AngleBetween(view().rotation(), engine::Quaternion::euler(30, 90, 0)), 0.0f, 0.1f);
    const engine::Vector3 expected = target->Position() +
                                     (view().rotation() * engine::Vector3::back()) * camera->CameraDistance +
                                     camera->Offset;
    EXPECT_NEAR(engine::distance(view().position(), expected), 0.0f, 1e-3f);
}

// A tall border wall across z = `wallZ`.
void Wall(engine::World& w, float wallZ, const char* tag) {
    engine::Object& wall = w.create_object("Border");
    wall.set_tag(tag);
    wall.transform().set_position({0, 0, wallZ});
    // The box is centred on the wall's position, so it reaches 100 up and its faces lie half a
    // unit either side of wallZ.
    wall.add_component<engine::BoxCollider>().set_size({60, 200, 1});
}

TEST_F(Camera, ABorderBehindRaisesThePitchFourDegreesAFrameAndStopsAt89) {
    Wall(*level.world, -8, "CameraBorder");
    camera->TargetAngle = {45, 0, 0};
    camera->CameraDistance = 2;
    camera->SetTarget(target);
    camera->autoRotation = true;
    // With easing on, the view would trail the pitch by 3% steps and the 4 degrees a frame could
    // not be read off it.
    camera->lerp = false;
    level.Frames(1);
    const float start = Pitch(view());
    level.Frames(3);
    // Three frames of 4 degrees each, counted from the pitch after the first frame.
    EXPECT_NEAR(Pitch(view()), start + 12, 0.05f);
    EXPECT_EQ(camera->moveState(), CameraState::RotateUp);
    // Still hit from straight above: the pitch stops short of flipping over.
    level.Frames(30);
    EXPECT_NEAR(Pitch(view()), QeltCamera::kMaxPitch, 0.05f);
    // At 89 degrees forward().z is cos 89, about 0.017. Past the vertical it would turn negative
    // while Pitch still read just under 90, so the sign is checked too.
    EXPECT_LT(view().forward().z, 0.1f);
    EXPECT_GT(view().forward().z, 0.0f);
}

TEST_F(Camera, ThePitchHoldsNearTheLastHitAndSinksBackFartherAway) {
    Wall(*level.world, -12, "CameraBorder");
    camera->TargetAngle = {45, 0, 0};
    camera->SetTarget(target);
    camera->autoRotation = true;
    camera->lerp = false;
    level.Frames(20);
    // The probe lost the wall as the camera rose: the pitch holds.
    EXPECT_EQ(camera->moveState(), CameraState::Stop);
    const float held = Pitch(view());
    EXPECT_GT(held, 60.0f);
    // Five more frames of raising or sinking would move the pitch by 20 degrees, so an unchanged
    // value shows a real hold.
    level.Frames(5);
    EXPECT_NEAR(Pitch(view()), held, 0.05f);
    // Far from the last hit, it sinks by 4 a frame down to the goal pitch.
    target->transform().set_position({0, 0, 40});
    level.Frames(2);
    EXPECT_EQ(camera->moveState(), CameraState::RotateDown);
    // Enough frames for 80 degrees of sinking, so the pitch has to stop by itself near the goal.
    level.Frames(20);
    EXPECT_NEAR(Pitch(view()), 45.0f, 4.0f);
    // Steps of 4 need not land on 45: from 46 the next one gives 42. The pitch may pass the goal
    // by less than one step, hence 41 as the floor.
    EXPECT_GE(Pitch(view()), 41.0f - 0.05f);
}

TEST_F(Camera, AParkedCameraLooksAtItsPointFromSevenBehindAndFourUp) {
    camera->SetTarget(target);
    const engine::Vector3 p{5, 0, 5};
    camera->SetLookAtPos(p, 7, {0, 4, 0});
    // Taking off the point and the raise leaves the pure pull-back, whose length must be 7. No
    // frame has run yet, so SetLookAtPos has to place the view itself.
    const engine::Vector3 along = view().position() - engine::Vector3{0, 4, 0} - p;
    EXPECT_NEAR(along.length(), 7.0f, 1e-4f);
    // From there it looks at p itself (not along its first line of sight, 4 above p).
    EXPECT_NEAR(engine::distance((p - view().position()).normalized(), view().forward()), 0.0f, 1e-4f);
    const engine::Vector3 parked = view().position();
    target->transform().set_position({-10, 0, 3});
    level.Frames(30);
    // Compared exactly: the hero has moved, and thirty frames of following would have shifted the
    // view.
    EXPECT_EQ(view().position(), parked);
    // The next SetTarget follows again.
    camera->SetTarget(target);
    EXPECT_FALSE(camera->lookAtPos());
}

TEST_F(Camera, TheBossDeathSlowMotionFollowsItsCurveThenEndsAtExactlyOne) {
    engine::Curve scale = engine::Curve::constant(0, 1, 0.25f);
    engine::Curve distance = engine::Curve::constant(0, 1, 0.5f);
    float total = 2;
    QeltCamera::BossDeath = {&scale, &distance, &total};
    camera->SetTarget(target);
    camera->SetBossDead();
    level.Frames(2);
    engine::Time& clock = level.world->time();
    EXPECT_FLOAT_EQ(clock.time_scale(), 0.25f);
    // 2 s of (scaled) frame time: 8 s of real frames at a quarter speed.
    level.Run(7.9f);
    EXPECT_FLOAT_EQ(clock.time_scale(), 0.25f);
    level.Run(0.2f);
    // An exact comparison, unlike the ones above: the end has to set the scale to 1, as a nearly
    // normal speed would stay with the game.
    EXPECT_EQ(clock.time_scale(), 1.0f);
    EXPECT_FALSE(camera->bossDead());
    // A later boss death seen by the same camera ends at once.
    camera->SetBossDead();
    level.Frames(1);
    EXPECT_EQ(clock.time_scale(), 1.0f);
}

TEST_F(Camera, LeavingDuringTheSlowMotionPutsTheTimeScaleBack) {
    engine::Curve scale = engine::Curve::constant(0, 1, 0.25f);
    float total = 2;
    QeltCamera::BossDeath = {&scale, nullptr, &total};
    // Destroying comes second because the camera cannot be used afterwards. The second pass also
    // shows that a slow motion cut short by switching off can start anew.
    for (const bool destroy : {false, true}) {
        SCOPED_TRACE(destroy);
        camera->SetTarget(target);
        camera->SetBossDead();
        level.Frames(1);
        // Fatal on purpose: had the slow motion never begun, the later check for a scale of 1
        // would pass without proving anything.
        ASSERT_FLOAT_EQ(level.world->time().time_scale(), 0.25f);
        if (destroy) {
            camera->object().destroy();
        } else {
            camera->object().set_active(false);
        }
        level.Frames(1);
        EXPECT_EQ(level.world->time().time_scale(), 1.0f);
        if (!destroy) camera->object().set_active(true);
    }
}

// Draws nothing, since the toggle is judged by the enabled flags alone.
struct StubEffect : engine::ImageEffectComponent {
    void on_render_image(engine::RenderContext&, const engine::TexturePtr&, const engine::TexturePtr&) override {}
};

TEST_F(Camera, TogglingTheImageEffectsTwiceRestoresThem) {
    auto& a = camera->object().add_component<StubEffect>();
    auto& b = camera->object().add_component<StubEffect>();
    // One effect on and one off shows that the toggle flips each flag rather than switching both
    // the same way.
    b.set_enabled(false);
    camera->contrastGain = &a;
    camera->bleachBypass = &b;
    camera->ToggleImageEffect();
    EXPECT_FALSE(a.enabled());
    EXPECT_TRUE(b.enabled());
    camera->ToggleImageEffect();
    EXPECT_TRUE(a.enabled());
    EXPECT_FALSE(b.enabled());
}

TEST_F(Camera, ADelayedScreenShakeShakesOnceForEachEnable) {
    auto& shaker = camera->object().add_component<engine::CameraShaker>();
    engine::Object& o = level.world->create_object("Shake");
    // Kept inactive until Delay and DelayTime are set, so that the first enable already sees them.
    o.set_active(false);
    auto& shake = o.add_component<ScreenCameraShake>();
    shake.Delay = true;
    shake.DelayTime = 0.5f;
    for (int enable = 0; enable < 2; ++enable) {
        SCOPED_TRACE(enable);
        o.set_active(true);
        int starts = 0;
        float first = -1;
        bool was = false;
        const float kFrame = Game::testing::CharacterWorld::kFrame;
        for (int frame = 1; frame <= 180; ++frame) {
            level.world->step(kFrame);
            // Counts changes from still to shaking, not shaking frames, so one long shake is one
            // start and a repeat within the 180 frames would be a second.
            if (shaker.shaking() && !was) {
                ++starts;
                // Turns the frame number into seconds since the enable. If no shake comes, first
                // stays at -1 and fails the check against 0.5.
                if (first < 0) first = frame * kFrame;
            }
            was = shaker.shaking();
        }
        EXPECT_EQ(starts, 1);
        EXPECT_NEAR(first, 0.5f, 0.03f);
        // Switching off arms the delay again; the next pass expects the full half second once
        // more.
        o.set_active(false);
    }
}

}  // namespace
}  // namespace Games
