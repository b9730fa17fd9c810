// The shipped screen-effects stage on the GL device: the camera's effect chain
// as loaded from the scene, driven through the entry points that level play
// uses (the grey-out at the hero's death, a blast's shock wave).
#include <cmath>

#include "engine/render/render_system.h"
#include "engine/render/render_types.h"
#include "engine/scene/scenes.h"
#include "engine/scene/world.h"
#include "level/effects/effect_holders.h"
#include "level/effects/explosion_post_fx.h"
#include "level/effects/register_types.h"
#include "tests/engine/render/gl_fixture.h"
#include "tests/support/test_paths.h"

namespace {

// Loads the ScreenEffects scene onto a real GL device and checks the finished frame while the
// world runs. Unlike tests that call a single effect, these go through the scene's own camera
// chain and reach the effects through their shared instances. SetUp has to register the component
// types and install the render system before it loads the scene. Frames are read from the back
// buffer after whole steps of 0.05 s.
class ScreenEffectsSceneTest : public test::GlTest {
protected:
    void SetUp() override {
        test::GlTest::SetUp();
        if (IsSkipped()) return;
        engine::register_render_types(engine::TypeRegistry::global());
        Games::RegisterEffectTypes(engine::TypeRegistry::global());
        world = std::make_unique<engine::World>(engine::WorldOptions{test::source_dir() / "assets"});
        engine::install_render_system(*world, device.get()).set_screen_size(size, size);
        world->scenes().load("ScreenEffects");
    }
    void TearDown() override {
        // The world goes first, because its render system holds a plain pointer to the device that
        // the base fixture takes down next.
        world.reset();
        test::GlTest::TearDown();
    }
    void run(float seconds) {
        // Rounding keeps a product that lands just under a whole number from losing a step: 0.7 s
        // gives 14 steps.
        for (int i = 0; i < static_cast<int>(std::lround(seconds * 20)); ++i) world->step(0.05f);
    }
    // The largest difference between two colour channels of any pixel.
    int colourfulness() {
        const engine::Image img = device->read_pixels(nullptr);
        int most = 0;
        for (int y = 0; y < img.height; ++y)
            for (int x = 0; x < img.width; ++x) {
                const auto p = pixel(img, x, y);
                // Equal channels give 0, so the maximum over the image is 0 for a purely grey
                // frame, however bright.
                most = std::max({most, std::abs(p[0] - p[1]), std::abs(p[1] - p[2]), std::abs(p[0] - p[2])});
            }
        return most;
    }

    std::unique_ptr<engine::World> world;
};

TEST_F(ScreenEffectsSceneTest, DeathGreyOutTurnsTheFrameGrey) {
    run(0.1f);
    EXPECT_GT(colourfulness(), 40) << "the stage is colourful";
    ASSERT_TRUE(Games::QeltLuminanceHolder::ins());
    // The curve falls from 1 to 0, and the 1.2 s run outlasts it, so the frame is read at the end
    // value. The limit of 2 allows for rounding.
    Games::QeltLuminanceHolder::ins()->StartAnim(engine::Curve::linear(0, 1, 1, 0), 1, false);
    run(1.2f);
    EXPECT_LE(colourfulness(), 2);
}

TEST_F(ScreenEffectsSceneTest, TheBlastsWaveRunsAndEnds) {
    Games::MFExplosionPostFX* fx = Games::MFExplosionPostFX::ins();
    ASSERT_TRUE(fx);
    run(1.0f);
    EXPECT_FALSE(fx->enabled()) << "no wave yet";
    const engine::Image before = device->read_pixels(nullptr);
    // The test emits no wave itself. The stage starts one between 1.0 s and 1.7 s, and by 3.2 s it
    // has to be over and the effect disabled again.
    run(0.7f);
    EXPECT_TRUE(fx->enabled());
    ASSERT_EQ(fx->ActiveWaves().size(), 1u);
    const engine::Image during = device->read_pixels(nullptr);
    int moved = 0;
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) moved += !test::near_rgba(pixel(before, x, y), pixel(during, x, y), 8);
    EXPECT_GT(moved, 10) << "the ripple moved the image";
    run(1.5f);
    EXPECT_FALSE(fx->enabled());
}

}  // namespace
