// The screen effects drawn by the GL device under the offscreen driver, on
// small targets, against a CPU reference of what each should compute.
#include <algorithm>
#include <cmath>
#include <functional>

#include "engine/render/render_context.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "level/effects/explosion_post_fx.h"
#include "level/effects/screen_color_effects.h"
#include "level/effects/vund_blur.h"
#include "level/effects/vund_screen_bloom.h"
#include "tests/engine/render/gl_fixture.h"

namespace {

using Rgba = std::array<int, 4>;

// Renders screen effects on a real GL device and compares the pixels with values computed on the
// CPU or with properties such as symmetry and a kept sum. Each test adds an effect to a camera
// object, feeds it a small generated image through run, and reads the destination back. Colour
// effects go through expect_map, which recomputes each output pixel from the input pixel at the
// same place. Blur, bloom and the explosion wave mix neighbouring pixels, so apart from the cases
// that must leave the image alone they are judged by where light or change appears. Wave tests
// step the world first, because a wave needs time to spread.
class EffectPixelTest : public test::GlTest {
protected:
    void SetUp() override {
        test::GlTest::SetUp();
        // A skip in the base SetUp returns from that function alone, so without this check the
        // code would go on to dereference a device that may not exist.
        if (IsSkipped()) return;
        ctx = std::make_unique<engine::RenderContext>(*device);
    }

    // A w x h image whose pixels come from `fn`(x, y), rows from the top.
    static engine::Image image(int w, int h, const std::function<Rgba(int, int)>& fn) {
        engine::Image img{w, h, std::vector<std::uint8_t>(static_cast<std::size_t>(w) * h * 4)};
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                const Rgba c = fn(x, y);
                std::copy(c.begin(), c.end(), img.at(x, y));
            }
        return img;
    }
    // A colourful test card below full brightness.
    static engine::Image card(int max = 255) {
        // Integer steps over 8 x 8 pixels. With max 255 the top left is (0, 0, 127), the top right
        // (255, 0, 0) and the bottom left (0, 255, 255). 7 - x + y runs from 0 to 14, so blue
        // stays within max too.
        return image(8, 8, [max](int x, int y) { return Rgba{x * max / 7, y * max / 7, (7 - x + y) * max / 14, 255}; });
    }
    engine::Image run(engine::ImageEffectComponent& effect, const engine::Image& input) {
        auto source = engine::Texture::from_image(input, "source");
        // The target has the input's size, so output and input pixels can be compared one to one.
        auto target = engine::Texture::render_target(input.width, input.height, false, "destination");
        effect.on_render_image(*ctx, source, target);
        return device->read_pixels(target.get());
    }
    // Every pixel of `got` within 2/255 of `reference`(input pixel).
    static void expect_map(const engine::Image& input, const engine::Image& got,
                           const std::function<Rgba(Rgba)>& reference) {
        // A failed ASSERT leaves this helper, not the test, and needs a void function. It stops
        // the loop before images of different widths are compared.
        ASSERT_EQ(got.width, input.width);
        for (int y = 0; y < input.height; ++y)
            for (int x = 0; x < input.width; ++x)
                EXPECT_TRUE(test::near_rgba(pixel(got, x, y), reference(pixel(input, x, y)), 2))
                    << "at " << x << "," << y;
    }
    // Rounds to the nearest step and saturates like an 8-bit target: 280.5 becomes 255.
    static int clamp255(float v) { return std::clamp(static_cast<int>(std::lround(v)), 0, 255); }

    template <class T>
    T& effect() {
        return world.create_object("Main Camera").add_component<T>();
    }

    engine::World world;
    std::unique_ptr<engine::RenderContext> ctx;
};

TEST_F(EffectPixelTest, SaturationZeroIsTheWeightedLuminance) {
    auto& grey = effect<Games::QeltLuminance>();
    grey.saturation = 0;
    const engine::Image in = card();
    expect_map(in, run(grey, in), [](Rgba c) {
        // The weights add up to 0.998, so pure white gives 254 rather than 255, which is within
        // the tolerance.
        const int l = clamp255(0.22f * c[0] + 0.707f * c[1] + 0.071f * c[2]);
        return Rgba{l, l, l, c[3]};
    });
}

TEST_F(EffectPixelTest, ColourAddMultiplyAndNegative) {
    const engine::Image in = card();
    auto& add = effect<Games::QeltScreenColorAdd>();
    add.color = engine::Color(0.2f, 0.1f, 0.4f, 0.5f);  // alpha scales the added colour
    // Red gains 0.2 * 0.5 = 0.1 of full brightness, or 25.5 steps. Where the card is already at
    // 255 the sum saturates, which the reference copies by clamping.
    expect_map(in, run(add, in), [](Rgba c) {
        return Rgba{clamp255(c[0] + 0.1f * 255), clamp255(c[1] + 0.05f * 255), clamp255(c[2] + 0.2f * 255), c[3]};
    });

    auto& multi = effect<Games::QeltScreenColorMulti>();
    multi.color = engine::Color(0.5f, 1, 0.25f, 1);
    expect_map(in, run(multi, in), [](Rgba c) {
        return Rgba{clamp255(c[0] * 0.5f), c[1], clamp255(c[2] * 0.25f), c[3]};
    });

    auto& negative = effect<Games::QeltScreenColorNegative>();
    negative.m = 1;
    expect_map(in, run(negative, in), [](Rgba c) { return Rgba{255 - c[0], 255 - c[1], 255 - c[2], c[3]}; });
}

TEST_F(EffectPixelTest, BlurSpreadsAWhitePixelSymmetricallyKeepingItsSum) {
    // The spot has at least 15 pixels on each side, which keeps its light away from the borders,
    // where some could be lost or counted twice.
    constexpr int n = 32, mid = 16;
    const engine::Image in = image(n, n, [](int x, int y) {
        return x == mid && y == mid ? Rgba{255, 255, 255, 255} : Rgba{0, 0, 0, 255};
    });
    auto& blur = effect<Games::VundBlur>();
    const engine::Image out = run(blur, in);
    long sum = 0;
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x) sum += pixel(out, x, y)[0];
    // The spot starts with 255 in red, and the 2 percent (about 5) leaves room for rounding each
    // spread pixel to 8 bits.
    EXPECT_NEAR(static_cast<double>(sum), 255.0, 255.0 * 0.02);
    EXPECT_LT(pixel(out, mid, mid)[0], 255) << "the pixel spread";
    for (int k = 1; k <= 4; ++k) {
        EXPECT_NEAR(pixel(out, mid + k, mid)[0], pixel(out, mid - k, mid)[0], 2) << k;
        EXPECT_NEAR(pixel(out, mid, mid + k)[0], pixel(out, mid, mid - k)[0], 2) << k;
        // Right against down: the horizontal and the vertical blur must spread light equally far.
        EXPECT_NEAR(pixel(out, mid + k, mid)[0], pixel(out, mid, mid + k)[0], 2) << k;
    }
    // A diagonal neighbour gets light only if the image is blurred along both axes, the second
    // working on the result of the first.
    EXPECT_GT(pixel(out, mid + 2, mid + 2)[0], 0);
}

TEST_F(EffectPixelTest, BloomLeavesAnImageBelowItsThresholdUnchanged) {
    auto& bloom = effect<Games::VundScreenBloom>();
    // 180 / 255 is about 0.71.
    const engine::Image in = card(180);  // under 0.75 of full brightness everywhere
    expect_map(in, run(bloom, in), [](Rgba c) { return c; });
}

TEST_F(EffectPixelTest, BloomBrightensAroundAnImageAboveItsThreshold) {
    auto& bloom = effect<Games::VundScreenBloom>();
    const engine::Image in = image(16, 16, [](int x, int y) {
        return x >= 4 && x < 12 && y >= 4 && y < 12 ? Rgba{255, 255, 255, 255} : Rgba{40, 40, 40, 255};
    });
    const engine::Image out = run(bloom, in);
    // Column 3 is the first one left of the patch, which covers columns 4 to 11. The margin of 5
    // keeps rounding from passing as bloom.
    EXPECT_GT(pixel(out, 3, 8)[0], 40 + 5) << "light bled next to the bright patch";
    EXPECT_EQ(pixel(out, 8, 8)[0], 255);
}

TEST_F(EffectPixelTest, ExplosionOfAmplitudeZeroIsTheIdentity) {
    auto& fx = effect<Games::MFExplosionPostFX>();
    // The first argument is the amplitude: 0 here and 3 in the next test, with the other five
    // alike.
    Games::MFExplosionPostFX::S_WaveParams p(0, 20, 1.4f, 1.5f, 1, 0);
    p.m_WaveColor = engine::Color(1, 0, 0, 1);  // no strength, no tint
    fx.EmitGrenadeExplosionWave({0.5f, 0.5f}, p);
    world.step(0.2f);  // the wave has spread over the card
    const engine::Image in = card();
    expect_map(in, run(fx, in), [](Rgba c) { return c; });
}

TEST_F(EffectPixelTest, ExplosionWaveMovesTheImage) {
    auto& fx = effect<Games::MFExplosionPostFX>();
    fx.EmitGrenadeExplosionWave({0.5f, 0.5f}, Games::MFExplosionPostFX::S_WaveParams(3, 20, 1.4f, 1.5f, 1, 0));
    world.step(0.2f);
    // Red rises and green falls by 8 per column, so a shift of a single column already exceeds the
    // tolerance of 2.
    const engine::Image in = image(32, 32, [](int x, int) { return Rgba{x * 8, 255 - x * 8, 0, 255}; });
    const engine::Image out = run(fx, in);
    int changed = 0;
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x) changed += !test::near_rgba(pixel(out, x, y), pixel(in, x, y), 2);
    EXPECT_GT(changed, 20);
}

}  // namespace
