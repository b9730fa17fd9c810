// The camera's full-screen effects on the recording device: what each draws,
// with which passes, sizes and parameters, and the fallbacks of broken setups.
#include <gtest/gtest.h>

#include "engine/base/log.h"
#include "engine/render/recording_device.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "level/effects/screen_color_effects.h"
#include "level/effects/screen_explore.h"
#include "level/effects/vund_blur.h"
#include "level/effects/vund_screen_bloom.h"

namespace {

using engine::RecordingDevice;
using engine::Vector4;

// Runs the full-screen effects against a device that records draws instead of rendering them, and
// checks the order of passes, the target sizes and the shader values. Each run clears the
// recording, calls on_render_image directly with a 64 x 32 source, and sends the result to the
// back buffer. plan() turns the recorded draws into short strings, so a whole sequence can be
// compared at once. The same check covers fallbacks: an effect that cannot run must still copy the
// image to the screen and log the reason once.
class ImageEffectsTest : public ::testing::Test {
protected:
    ImageEffectsTest() : ctx(device) { device.begin_frame(64, 32); }

    template <class T>
    T& effect() {
        return world.create_object("Main Camera").add_component<T>();
    }
    void run(engine::ImageEffectComponent& e) {
        // Drops the draws of earlier runs, so draws() and plan() describe this run alone. The null
        // destination below stands for the back buffer, shown as "screen" in a plan.
        device.reset();
        device.begin_frame(64, 32);
        e.on_render_image(ctx, source, nullptr);
    }
    // "shader:pass@WxH" per draw (the target's size, "screen" for the back buffer).
    std::vector<std::string> plan() const {
        std::vector<std::string> out;
        for (const auto& d : device.draws())
            out.push_back(d.shader + ":" + std::to_string(d.pass) + "@" +
                          (d.target ? std::to_string(d.viewport.width) + "x" + std::to_string(d.viewport.height)
                                    : std::string("screen")));
        return out;
    }

    engine::World world;
    // Must stay above ctx, which is constructed from it, since members are initialised in the
    // order they are declared.
    RecordingDevice device;
    engine::RenderContext ctx;
    engine::TexturePtr source = engine::Texture::render_target(64, 32, false, "camera image");
};

TEST_F(ImageEffectsTest, BlurPlans) {
    const std::string copy = "Hidden/Blit:0@screen";
    struct Case {
        const char* name;
        int passes;
        float amount;
        float downscaling;
        std::vector<std::string> plan;
    };
    const std::string b0_16 = "Effects/Blur:0@16x8", b0_64 = "Effects/Blur:0@64x32";
    // A pass is two draws, one per direction. Size is the source divided by the downscaling: 64 x
    // 32 by 4 gives 16 x 8. A single pass draws its second direction straight to the screen. More
    // passes end in a temporary image that is then copied, or, at a partial amount, mixed with a
    // copy of the source.
    const std::vector<Case> cases = {
        {"no passes copies", 0, 1, 1, {copy}},
        {"amount 0 copies", 2, 0, 1, {copy}},
        {"one pass at half size", 1, 1, 2, {"Effects/Blur:0@32x16", "Effects/Blur:0@screen"}},
        {"downscaling 0 works at full size", 1, 1, 0, {b0_64, "Effects/Blur:0@screen"}},
        {"two passes, then B is copied", 2, 1, 4, {b0_16, b0_16, b0_16, b0_16, copy}},
        {"half amount mixes by pass 1",
         2,
         0.5f,
         1,
         {b0_64, b0_64, b0_64, b0_64, "Hidden/Blit:0@64x32", "Effects/Blur:1@screen"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new component for each case, so no setting carries over from the one before.
        auto& blur = effect<Games::VundBlur>();
        blur.Passes = c.passes;
        blur.Amount = c.amount;
        blur.Downscaling = c.downscaling;
        run(blur);
        EXPECT_EQ(plan(), c.plan);
        EXPECT_EQ(ctx.pool().in_use_count(), 0u) << "temporary images go back in the same frame";
    }
}

TEST_F(ImageEffectsTest, BlurDirectionsAreOneTexelOfTheReducedImage) {
    auto& blur = effect<Games::VundBlur>();
    blur.Downscaling = 2;
    run(blur);
    ASSERT_EQ(device.draws().size(), 2u);
    // Downscaling 2 reduces 64 x 32 to 32 x 16. The second draw goes to the full-size screen but
    // still steps by 1/16, because it reads the reduced image.
    EXPECT_EQ(device.draws()[0].properties.get_vector("_Direction"), Vector4(1.0f / 32, 0, 0, 0));
    EXPECT_EQ(device.draws()[1].properties.get_vector("_Direction"), Vector4(0, 1.0f / 16, 0, 0));
}

TEST_F(ImageEffectsTest, BloomParametersAndPasses) {
    auto& bloom = effect<Games::VundScreenBloom>();
    EXPECT_EQ(bloom.Parameter(), Vector4(0, 0, 0.75f, 2.8f));  // 0.7 / (1 - 0.75)
    run(bloom);
    // The buffers are a quarter of the source each way. Pass 1 extracts the bright parts, two
    // draws of pass 2 blur them, and pass 0 combines them with the image on the screen.
    EXPECT_EQ(plan(), (std::vector<std::string>{"Effects/Bloom:1@16x8", "Effects/Bloom:2@16x8", "Effects/Bloom:2@16x8",
                                                "Effects/Bloom:0@screen"}));
    const auto& threshold = device.draws()[0].properties;
    EXPECT_EQ(threshold.get_vector("_Parameter"), Vector4(0, 0, 0.75f, 2.8f));
    const float w = 1.0f / 64, h = 1.0f / 32;
    EXPECT_EQ(threshold.get_vector("_OffsetsA"), Vector4(1.5f * w, 1.5f * h, -1.5f * w, 1.5f * h));
    const auto& vertical = device.draws()[2].properties;
    // h is a texel of the source, and four of them make one texel of the quarter-size buffer. Half
    // of that is 0.5 / 32 * 4 = 0.0625.
    EXPECT_EQ(vertical.get_vector("_OffsetsB"), Vector4(0, 0.5f * h * 4, 0, -0.5f * h * 4));
    // The final draw must read the buffer that holds the finished blur.
    EXPECT_EQ(device.draws()[3].properties.get_texture("_Bloom"), bloom.tempRtB);

    bloom.extraBlurry = true;
    // One threshold draw, two rounds of two blur draws and one combining draw make 6.
    run(bloom);
    EXPECT_EQ(device.draws().size(), 6u) << "the blur step runs twice";
}

TEST_F(ImageEffectsTest, BloomThresholdOfOneStaysFiniteAndIsLoggedOnce) {
    engine::LogCapture log;
    auto& bloom = effect<Games::VundScreenBloom>();
    // The fourth component divides by 1 minus the threshold, so exactly 1 would give infinity. The
    // value in use has to stay below 1.
    bloom.threshhold = 1;
    const Vector4 p = bloom.Parameter();
    EXPECT_TRUE(std::isfinite(p.w));
    EXPECT_LT(p.z, 1);
    // A second call with the same bad value must not log again. The parameter is computed on each
    // draw, so a repeated message would flood the log.
    bloom.Parameter();
    EXPECT_EQ(log.count("bloom threshold"), 1u);
}

TEST_F(ImageEffectsTest, BloomBuffersFollowTheScreenSize) {
    auto& bloom = effect<Games::VundScreenBloom>();
    run(bloom);
    const engine::TexturePtr first = bloom.tempRtA;
    ASSERT_TRUE(first);
    EXPECT_EQ(first->width(), 16);
    run(bloom);
    EXPECT_EQ(bloom.tempRtA, first) << "kept while the size holds";
    // run() still begins a 64 x 32 frame, so the buffers have to follow the source image: 128 / 4
    // = 32 wide and 80 / 4 = 20 high.
    source = engine::Texture::render_target(128, 80, false, "bigger");
    run(bloom);
    EXPECT_EQ(bloom.tempRtA->width(), 32);
    EXPECT_EQ(bloom.tempRtB->height(), 20);
}

TEST_F(ImageEffectsTest, ColourEffectsSendTheirValues) {
    auto& grey = effect<Games::QeltLuminance>();
    grey.saturation = 0.25f;
    run(grey);
    ASSERT_EQ(device.draws().size(), 1u);
    const auto& d = device.draws()[0];
    EXPECT_EQ(d.shader, "Effects/Saturation");
    EXPECT_EQ(d.properties.get_float("_Saturation"), 0.25f);
    EXPECT_EQ(d.properties.get_float("_G"), 0.707f);
    EXPECT_EQ(d.properties.get_texture("_MainTex"), source);
    EXPECT_EQ(Games::QeltLuminance::ins(), &grey);

    auto& negative = effect<Games::QeltScreenColorNegative>();
    EXPECT_FALSE(negative.enabled()) << "off until started";
    negative.m = 0.5f;
    // The component is still disabled, but run() calls the effect directly, so the draw happens
    // regardless.
    run(negative);
    EXPECT_EQ(device.draws()[0].properties.get_float("_M"), 0.5f);
}

TEST_F(ImageEffectsTest, MissingShaderCopiesAndLogsOnce) {
    engine::LogCapture log;
    auto& grey = effect<Games::QeltLuminance>();
    grey.shader = "Effects/NoSuchShader";
    run(grey);
    EXPECT_EQ(plan(), std::vector<std::string>{"Hidden/Blit:0@screen"});
    // The second run still falls back to the copy but adds no message.
    run(grey);
    EXPECT_EQ(plan(), std::vector<std::string>{"Hidden/Blit:0@screen"});
    EXPECT_EQ(log.count("is missing; the image is copied"), 1u);
}

TEST_F(ImageEffectsTest, BloomOnAOnePassShaderCopies) {
    engine::LogCapture log;
    auto& bloom = effect<Games::VundScreenBloom>();
    // This shader exists but lacks the pass that bloom draws first, so the check has to look at
    // passes as well as at the shader's presence.
    bloom.shader = "Effects/Saturation";
    run(bloom);
    EXPECT_EQ(plan(), std::vector<std::string>{"Hidden/Blit:0@screen"});
    EXPECT_TRUE(log.contains("has no pass 1"));
}

TEST_F(ImageEffectsTest, ExploreGridHas750QuadsColumnByColumn) {
    engine::Mesh grid;
    Games::QeltScreenExplore::BuildGrid(grid, 30, 25);
    // 30 columns of 25 rows make 750 quads, each with four vertices of its own and six indices for
    // two triangles.
    ASSERT_EQ(grid.vertex_count(), 750u * 4);
    EXPECT_EQ(grid.indices().size(), 750u * 6);
    // Quad 1 is column 0, row 1: corners (x1, y0), (x0, y0), (x0, y1), (x1, y1).
    const std::vector<engine::Vector3> corners(grid.positions().begin() + 4, grid.positions().begin() + 8);
    const float x1 = 1.0f / 30, y0 = 1.0f / 25, y1 = 2.0f / 25;
    EXPECT_EQ(corners, (std::vector<engine::Vector3>{{x1, y0, -1}, {0, y0, -1}, {0, y1, -1}, {x1, y1, -1}}));
    // Vertex 6 is the third corner of quad 1. Its texture coordinate equals its x and y position,
    // so the undistorted grid shows the image as it is.
    EXPECT_EQ(grid.uvs()[6], engine::Vector2(0, y1));
    // The last vertex is the (x1, y1) corner of column 29, row 24, so the grid reaches the far
    // corner of the image exactly.
    EXPECT_EQ(grid.positions().back(), engine::Vector3(1, 1, -1));
}

TEST_F(ImageEffectsTest, ExploreDrawsTheGridWithItsRingAndRestoresFiltering) {
    auto& explore = effect<Games::QeltScreenExplore>();
    explore.amplitude = 0.2f;
    explore.range = 0.3f;
    explore.rangeMulti = 2;
    explore.center = {0.25f, 0.75f};
    run(explore);
    ASSERT_EQ(device.draws().size(), 1u);
    const auto& d = device.draws()[0];
    EXPECT_EQ(d.shader, "Effects/ScreenExplore");
    EXPECT_EQ(d.vertex_count, 3000u);
    // One vector carries the centre, the amplitude and the scaled range, 0.3 * 2 = 0.6.
    EXPECT_EQ(d.properties.get_vector("center"), Vector4(0.25f, 0.75f, 0.2f, 0.6f));
    EXPECT_EQ(d.properties.get_float("power"), 10.0f);
    // The camera image is used by others after this effect, so its filtering must be what it was
    // before the draw.
    EXPECT_EQ(source->filter(), engine::FilterMode::Bilinear);
}

}  // namespace
