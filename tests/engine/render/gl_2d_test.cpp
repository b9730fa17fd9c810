// Pixel tests of the 2-D path of the GL device: texture orientation, vertex
// colours, clipping and sort order.
#include <array>

#include "engine/render/overlay_2d.h"
#include "tests/engine/render/gl_fixture.h"

namespace {

using engine::Vertex2D;

// A quad covering (x0, y0)..(x1, y1) in pixels, uv 0..1.
struct Quad {
    std::array<Vertex2D, 4> v;
    // Two triangles that share the diagonal from corner 0 to corner 2.
    std::array<std::uint32_t, 6> i{0, 1, 2, 0, 2, 3};
    // The default colour is opaque white, which leaves a sampled texture's colours unchanged.
    Quad(float x0, float y0, float x1, float y1, std::uint32_t color = 0xffffffffu) {
        v = {Vertex2D{x0, y0, 0, 0, color}, Vertex2D{x1, y0, 1, 0, color}, Vertex2D{x1, y1, 1, 1, color},
             Vertex2D{x0, y1, 0, 1, color}};
    }
    // Without a texture the quad shows its plain vertex colour.
    engine::Batch2D batch(const engine::Texture* t = nullptr) const { return {v, i, t}; }
};

class Gl2DTest : public test::GlTest {};

TEST_F(Gl2DTest, TexturedQuadKeepsImageOrientation) {
    // 2 x 2 image, top row red | green, bottom row blue | white.
    const std::uint8_t rgba[] = {255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255, 255, 255, 255, 255};
    auto tex = engine::Texture::from_rgba(2, 2, rgba);
    // Point filtering keeps each of the four texels a flat quarter of the target. Blending between
    // texels could otherwise tint the samples taken near the corners.
    tex->set_filter(engine::FilterMode::Point);
    device->clear(engine::Color{0, 0, 0, 1}, true);
    Quad q(0, 0, size, size);
    device->draw_2d(q.batch(tex.get()));
    const engine::Image img = device->read_pixels(nullptr);
    // Row 0 of the image that is read back is the top row, so (5, 5) is the top-left corner and
    // must show the first texel.
    EXPECT_TRUE(test::near_rgba(pixel(img, 5, 5), {255, 0, 0, 255}));
    EXPECT_TRUE(test::near_rgba(pixel(img, size - 5, 5), {0, 255, 0, 255}));
    EXPECT_TRUE(test::near_rgba(pixel(img, 5, size - 5), {0, 0, 255, 255}));
    EXPECT_TRUE(test::near_rgba(pixel(img, size - 5, size - 5), {255, 255, 255, 255}));
}

TEST_F(Gl2DTest, VertexColourBlendsOverBackground) {
    device->clear(engine::Color{0, 0, 1, 1}, false);
    Quad q(0, 0, size, size, engine::pack_rgba(255, 0, 0, 128));
    device->draw_2d(q.batch());
    const engine::Image img = device->read_pixels(nullptr);
    // Alpha 128 is 128 / 255 = 0.502, so red gives 128 and the blue background keeps 255 * 0.498 =
    // 127. The tolerance of 4 allows for rounding.
    EXPECT_TRUE(test::near_rgba(pixel(img, 32, 32), {128, 0, 127, 255}, 4));
}

TEST_F(Gl2DTest, ClipRectLimitsDrawing) {
    device->clear(engine::Color{0, 0, 0, 1}, false);
    Quad q(0, 0, size, size, engine::pack_rgba(0, 255, 0, 255));
    engine::Batch2D b = q.batch();
    // The clip rect counts y from the bottom, while the image read back counts rows from the top.
    // That is why the covered pixel below is looked up at row size - 10.
    b.clip = engine::RectInt{0, 0, 32, 32};  // the bottom-left quarter
    device->draw_2d(b);
    const engine::Image img = device->read_pixels(nullptr);
    EXPECT_TRUE(test::near_rgba(pixel(img, 10, size - 10), {0, 255, 0, 255}));  // bottom-left
    EXPECT_TRUE(test::near_rgba(pixel(img, 10, 10), {0, 0, 0, 255}));           // top-left
    EXPECT_TRUE(test::near_rgba(pixel(img, size - 10, size - 10), {0, 0, 0, 255}));
}

// Green covers the whole target and red and blue one half each, so every probe shows which of two
// overlapping quads was drawn last. Drawing purely in submission order would hide red under green.
TEST_F(Gl2DTest, OverlayDrawsInSortOrderThenSubmissionOrder) {
    device->clear(engine::Color{0, 0, 0, 1}, false);
    engine::Overlay2D overlay;
    Quad red(size / 2.0f, 0, size, size, engine::pack_rgba(255, 0, 0, 255));
    Quad green(0, 0, size, size, engine::pack_rgba(0, 255, 0, 255));
    Quad blue(0, 0, size / 2.0f, size, engine::pack_rgba(0, 0, 255, 255));
    engine::Batch2D top = red.batch();
    top.sort_order = 10;
    overlay.submit(top);  // submitted first, drawn last: over the right half
    overlay.submit(green.batch());
    overlay.submit(blue.batch());  // same order as green, submitted later: over the left half
    overlay.flush(*device);
    // A flush empties the list, so the same batches are not drawn again by the next one.
    EXPECT_EQ(overlay.size(), 0u);
    const engine::Image img = device->read_pixels(nullptr);
    EXPECT_TRUE(test::near_rgba(pixel(img, 10, 32), {0, 0, 255, 255}));
    EXPECT_TRUE(test::near_rgba(pixel(img, size - 10, 32), {255, 0, 0, 255}));
}

TEST_F(Gl2DTest, TextureRenderTargetReadsBackAndSamples) {
    // Width and height differ, so a mix-up of the two would show in the size checks.
    auto target = engine::Texture::render_target(16, 8, false, "rt");
    device->set_target(target.get());
    EXPECT_EQ(device->target_width(), 16);
    device->clear(engine::Color{1, 1, 0, 1}, false);
    const engine::Image rt = device->read_pixels(target.get());
    ASSERT_EQ(rt.width, 16);
    ASSERT_EQ(rt.height, 8);
    EXPECT_TRUE(test::near_rgba(pixel(rt, 3, 3), {255, 255, 0, 255}));
    // The texture must stop being the target before it is sampled, since reading from the texture
    // being drawn into is undefined in OpenGL.
    device->set_target(nullptr);
    // Black under the quad, so yellow in the result can only come from the sampled texture.
    device->clear(engine::Color{0, 0, 0, 1}, false);
    Quad q(0, 0, size, size);
    device->draw_2d(q.batch(target.get()));
    const engine::Image img = device->read_pixels(nullptr);
    EXPECT_TRUE(test::near_rgba(pixel(img, 32, 32), {255, 255, 0, 255}));
}

}  // namespace
