/*
 * Checks the tweens of a world: how they are driven by World::step and how they act on an object's
 * transform. tweens_of gives the world's single Tweens, the tween_ helpers add a tween bound to a
 * transform, and stepping the world moves it after the components have updated. The tests then
 * read the transform back. Because tweens are tied to their transform, they can be killed through
 * its address and they end when its object is destroyed.
 */
#include "engine/tween/tween_system.h"

#include <gtest/gtest.h>

#include "engine/scene/component.h"
#include "engine/scene/object.h"

namespace engine {
namespace {

constexpr float kEps = 1e-4f;

void expect_near(Vector3 a, Vector3 b) {
    EXPECT_NEAR(a.x, b.x, kEps);
    EXPECT_NEAR(a.y, b.y, kEps);
    EXPECT_NEAR(a.z, b.z, kEps);
}

// Records the position its object had during its own update.
struct PositionProbe : Component {
    Vector3 seen;

protected:
    void on_update() override { seen = transform().local_position(); }
};

TEST(TweenSystem, AdvancesAfterTheUpdatePhaseWithScaledTime) {
    World world;
    Object& o = world.create_object("Panel");
    auto& probe = o.add_component<PositionProbe>();
    Tweens& tweens = tweens_of(world);
    EXPECT_EQ(&tweens_of(world), &tweens);  // one facility per world
    // From 0 to 10 in one second, so a step of 0.25 s gives 2.5.
    tween_local_position(tweens, o.transform(), {.to = Vector3{10, 0, 0}}, 1.0f);

    world.step(0.25f);
    expect_near(o.transform().local_position(), {2.5f, 0, 0});
    EXPECT_EQ(probe.seen.x, 0.0f);  // the update ran before the tween moved it

    world.time().set_time_scale(0.0f);
    world.step(0.25f);
    expect_near(o.transform().local_position(), {2.5f, 0, 0});
}

TEST(TweenSystem, ScaleRelativeMoveAndKillByTransform) {
    World world;
    Object& o = world.create_object("Tip");
    Tweens& tweens = tweens_of(world);
    o.transform().set_local_position({100, 50, 0});
    // Relative, so the end is 100 - 960 = -860, and half of the 0.5 s leaves x at 100 - 480 = -380
    // while y keeps its 50.
    tween_local_position(tweens, o.transform(), {.to = Vector3{-960, 0, 0}, .relative = true}, 0.5f);
    tween_local_scale(tweens, o.transform(), {.from = Vector3{0.5f, 0.5f, 0.5f}, .to = Vector3::one()}, 0.5f);
    expect_near(o.transform().local_scale(), {0.5f, 0.5f, 0.5f});  // shown at once
    world.step(0.25f);
    expect_near(o.transform().local_position(), {-380, 50, 0});
    expect_near(o.transform().local_scale(), {0.75f, 0.75f, 0.75f});
    // The transform's address is the target that both tweens were registered under, hence a count
    // of 2.
    EXPECT_EQ(tweens.kill(&o.transform()), 2);
    world.step(0.25f);
    expect_near(o.transform().local_position(), {-380, 50, 0});
}

TEST(TweenSystem, RotationsTurnTheShortWayOrThroughTheGivenAngles) {
    World world;
    Object& a = world.create_object("A");
    Object& b = world.create_object("B");
    Tweens& tweens = tweens_of(world);
    a.transform().set_euler_angles({0, 350, 0});
    tween_rotation(tweens, a.transform(), {.to = Vector3{0, 10, 0}}, 1.0f);
    // A relative turn of 360 degrees ends in the rotation it began with. Blending between the two
    // end rotations would not move at all, so the half-way check at 180 shows that the angles
    // themselves are tweened.
    tween_local_rotation(tweens, b.transform(), {.to = Vector3{0, 360, 0}, .relative = true}, 1.0f);
    world.step(0.25f);  // frames are at most 1/3 s long
    world.step(0.25f);
    // 350 -> 10 passes through 0, not through 180.
    EXPECT_TRUE(same_rotation(a.transform().rotation(), Quaternion::euler(0, 0, 0), 0.05f));
    EXPECT_TRUE(same_rotation(b.transform().local_rotation(), Quaternion::euler(0, 180, 0), 0.05f));
    // The four steps add up to 1.1 s, past the one-second duration, so both tweens rest at their
    // ends.
    world.step(0.3f);
    world.step(0.3f);
    EXPECT_TRUE(same_rotation(a.transform().rotation(), Quaternion::euler(0, 10, 0), 0.05f));
    EXPECT_TRUE(same_rotation(b.transform().local_rotation(), Quaternion::identity(), 0.05f));
}

TEST(TweenSystem, DestroyedTransformEndsItsTweensWithoutCallbacks) {
    World world;
    Object& o = world.create_object("Doomed");
    Tweens& tweens = tweens_of(world);
    int finished = 0;
    // A kept tween is not dropped by finishing, so the dead handle below can be blamed on the
    // destroyed transform alone.
    Tween t = tween_position(tweens, o.transform(), {.to = Vector3{1, 1, 1}}, 1.0f).keep_after_finish();
    t.on_finished([&] { ++finished; });
    world.step(0.1f);
    world.destroy(o);
    world.step(0.1f);  // destroyed at the end of this frame
    world.step(0.1f);
    EXPECT_FALSE(t.alive());
    t.rewind();  // must not touch the freed transform
    t.complete();
    EXPECT_EQ(finished, 0);
    EXPECT_EQ(tweens.size(), 0u);
}

}  // namespace
}  // namespace engine
