// Pixel tests of the GL device with the shipped shaders: lighting, blending
// and full-screen passes.
#include <array>

#include "engine/render/camera_view.h"
#include "engine/render/primitives.h"
#include "engine/render/render_context.h"
#include "tests/engine/render/gl_fixture.h"

namespace {

using engine::Color;
using engine::Vector3;

// Adds a render context, a camera at z = -3 looking along +Z, and default lighting to the GL
// fixture. Tests draw with these and may override single globals, since SetUp sets them afresh for
// each test.
class Gl3DTest : public test::GlTest {
protected:
    void SetUp() override {
        test::GlTest::SetUp();
        // A skip in the base SetUp returns only from that function. Without this check the code
        // below would go on to use the device in a skipped test.
        if (IsSkipped()) return;
        ctx = std::make_unique<engine::RenderContext>(*device);
        view.target_width = view.target_height = size;
        view.position = {0, 0, -3};
        ctx->globals().set_vector("_LightDir", {-1, 0, 0, 0});  // light coming from +X
        ctx->globals().set_color("_LightColor", Color(1, 1, 1));
        ctx->globals().set_color("_Ambient", Color(0.2f, 0.2f, 0.2f));
        // This is a snapshot of the position, so a test that moves the camera has to set it again.
        ctx->globals().set_vector("_WorldSpaceCameraPos", engine::Vector4(view.position, 1));
    }
    // The matrices are built from the view on each call, so changes to the view take effect at the
    // next draw.
    void draw(const engine::Mesh& mesh, const engine::Matrix4x4& model, const engine::Material& m) {
        ctx->draw_mesh(mesh, model, m, -1, view.view_matrix(), view.projection_matrix());
    }

    std::unique_ptr<engine::RenderContext> ctx;
    engine::CameraView view;
};

TEST_F(Gl3DTest, LitBoxShowsLitAndAmbientFaces) {
    device->clear(Color(0, 0, 0, 1), true);
    engine::Material lit("Lit");
    // Makes sure the material really got the shader under test before its pixels are judged.
    ASSERT_EQ(lit.shader()->name(), "Lit");
    lit.set_color(Color(1, 0.5f, 0));
    // Turned 45 degrees: the camera sees the face towards -X on the left (ambient
    // only) and the face towards +X on the right (lit at 45 degrees).
    draw(*engine::primitive(engine::PrimitiveType::Box),
         engine::Matrix4x4::trs({}, engine::Quaternion::euler(0, 45, 0), Vector3::one()), lit);
    const engine::Image img = device->read_pixels(nullptr);
    // Ambient 0.2 plus the cosine of 45 degrees makes 0.9071. With the material's colour that is
    // 231 in red and 115 in green, while the ambient face gets 0.2 * 255 = 51 and 25.
    const float right = 0.2f + 0.7071f;
    EXPECT_TRUE(test::near_rgba(pixel(img, 40, 32), {int(right * 255), int(right * 127.5f), 0, 255}, 4));
    EXPECT_TRUE(test::near_rgba(pixel(img, 24, 32), {51, 25, 0, 255}, 4));
    EXPECT_TRUE(test::near_rgba(pixel(img, 2, 2), {0, 0, 0, 255}));  // background
}

// Lit draws untextured materials with a program that skips the white sample;
// a textured material, drawn between two untextured ones, still samples.
TEST_F(Gl3DTest, LitSamplesItsTextureOnlyWhenItHasOne) {
    const std::uint8_t blue_green[] = {0, 128, 255, 255};
    auto texture = engine::Texture::from_rgba(1, 1, blue_green, "blue green");
    engine::Material plain("Lit"), textured("Lit"), white("Lit");
    textured.set_texture("_MainTex", texture);
    white.set_texture("_MainTex", engine::Texture::white());
    const auto& quad = *engine::primitive(engine::PrimitiveType::Quad);
    // Full ambient and no light make the result equal to the texture's colour, whatever the quad's
    // normal.
    ctx->globals().set_color("_Ambient", Color(1, 1, 1));
    ctx->globals().set_color("_LightColor", Color(0, 0, 0));
    struct Row {
        const engine::Material* material;
        std::array<int, 4> colour;
    };
    // The textured material comes up twice, so it is also checked after a draw that used a
    // different material. An explicit white texture has to look the same as none.
    for (const Row& r : {Row{&plain, {255, 255, 255, 255}}, Row{&textured, {0, 128, 255, 255}},
                         Row{&white, {255, 255, 255, 255}}, Row{&textured, {0, 128, 255, 255}}}) {
        // Starts each row from black, so a draw that produces nothing cannot pass on the colour
        // left by an earlier row.
        device->clear(Color(0, 0, 0, 1), true);
        draw(quad, engine::Matrix4x4::scaling({4, 4, 1}), *r.material);
        EXPECT_TRUE(test::near_rgba(pixel(device->read_pixels(nullptr), 32, 32), r.colour));
    }
}

TEST_F(Gl3DTest, DepthHidesTheFartherBoxWhateverTheOrder) {
    engine::Material near_m("Unlit/Texture"), far_m("Unlit/Texture");
    near_m.set_color(Color(0, 1, 0));
    far_m.set_color(Color(1, 0, 0));
    const auto& box = *engine::primitive(engine::PrimitiveType::Box);
    device->clear(Color(0, 0, 0, 1), true);
    // The near box, at depth 3, is drawn first and the far one, at depth 5, second. Without the
    // depth test the later red box would cover the green one.
    draw(box, engine::Matrix4x4::translation({0, 0, 0}), near_m);
    draw(box, engine::Matrix4x4::translation({0, 0, 2}), far_m);
    EXPECT_TRUE(test::near_rgba(pixel(device->read_pixels(nullptr), 32, 32), {0, 255, 0, 255}));
}

TEST_F(Gl3DTest, TransparentQuadBlendsOverOpaque) {
    device->clear(Color(0, 0, 1, 1), true);
    engine::Material glass("Unlit/Transparent");
    // Half of red over half of the blue background gives about 127.5 in both channels, and the
    // tolerance absorbs the rounding either way.
    glass.set_color(Color(1, 0, 0, 0.5f));
    draw(*engine::primitive(engine::PrimitiveType::Quad), engine::Matrix4x4::scaling({4, 4, 1}), glass);
    EXPECT_TRUE(test::near_rgba(pixel(device->read_pixels(nullptr), 32, 32), {128, 0, 127, 255}, 4));
}

TEST_F(Gl3DTest, BlitCopiesUprightAndRunsMaterialPasses) {
    auto source = engine::Texture::render_target(size, size, true, "camera image");
    device->set_target(source.get());
    device->clear(Color(1, 0, 0, 1), true);
    // Viewport y counts from the bottom, so this is the upper half. The second clear must stay
    // inside the viewport, or the red below would be lost.
    device->set_viewport({0, size / 2, size, size / 2});  // the top half green
    device->clear(Color(0, 1, 0, 1), false);

    // The half-height viewport is not undone here. The checks below rely on the blit filling its
    // whole destination, including the red lower half.
    ctx->blit(source, nullptr);
    engine::Image img = device->read_pixels(nullptr);
    EXPECT_TRUE(test::near_rgba(pixel(img, 32, 10), {0, 255, 0, 255}));
    EXPECT_TRUE(test::near_rgba(pixel(img, 32, size - 10), {255, 0, 0, 255}));

    engine::Material grey("Effects/Saturation");
    ASSERT_EQ(grey.shader()->name(), "Effects/Saturation");
    grey.set_float("_Saturation", 0);
    // The effect is rendered into a pooled target and then copied to the screen, so this covers a
    // material blit into a texture as well as a plain copy from one.
    auto middle = ctx->pool().get(size, size);
    ctx->blit(source, middle, &grey);
    ctx->blit(middle, nullptr);
    // Released only after the last blit that reads it, because the pool may then hand it out
    // again.
    ctx->pool().release(middle);
    img = device->read_pixels(nullptr);
    // With saturation 0 a colour becomes its brightness in all three channels: 0.22 * 255 = 56 for
    // red and 0.707 * 255 = 180 for green.
    EXPECT_TRUE(test::near_rgba(pixel(img, 32, size - 10), {56, 56, 56, 255}, 2));  // 0.22 of red
    EXPECT_TRUE(test::near_rgba(pixel(img, 32, 10), {180, 180, 180, 255}, 2));      // 0.707 of green
}

// The source is black on the left half and white on the right, a hard vertical edge that a
// horizontal blur has to soften.
TEST_F(Gl3DTest, TwoPassBlurSpreadsAnEdge) {
    auto source = engine::Texture::render_target(size, size, false, "src");
    device->set_target(source.get());
    device->clear(Color(0, 0, 0, 1), false);
    device->set_viewport({size / 2, 0, size / 2, size});
    device->clear(Color(1, 1, 1, 1), false);
    engine::Material blur("Effects/Blur");
    ASSERT_EQ(blur.pass_count(), 2);
    auto tmp = ctx->pool().get(size, size);
    // One texel to the right in texture coordinates, so the samples spread across the edge.
    blur.set_vector("_Direction", {1.0f / size, 0, 0, 0});
    // Runs the pass with index 0 alone, then copies the result to the screen unchanged.
    ctx->blit(source, tmp, &blur, 0);
    ctx->blit(tmp, nullptr);
    const engine::Image img = device->read_pixels(nullptr);
    // The last black column and the first white one, the two pixels that touch the edge.
    const int left = pixel(img, size / 2 - 1, 32)[0], right = pixel(img, size / 2, 32)[0];
    EXPECT_GT(left, 20);    // light leaked left of the edge
    EXPECT_LT(right, 235);  // and dark to its right
    // Column 2 lies far from the edge and must stay fully black, so the blur's reach is limited.
    EXPECT_EQ(pixel(img, 2, 32)[0], 0);
}

}  // namespace
