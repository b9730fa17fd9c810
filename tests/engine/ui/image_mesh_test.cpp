/*
 * Checks the geometry that build_image_mesh writes for the simple, sliced and filled image types.
 * A test fills an ImageShape, builds into a MeshBuilder and inspects vertices, texture coordinates
 * or the total area of the triangles. The builder collects what is added, so it is cleared before
 * it is used for another image.
 */
#include "engine/ui/image_mesh.h"

#include <cmath>

#include <gtest/gtest.h>

namespace engine::ui {
namespace {

// Adds up the triangles one by one, using half the absolute cross product of two edges.
// Overlapping triangles count twice, so a sum equal to the rectangle's area speaks against both
// gaps and overlaps.
float area(const MeshBuilder& m) {
    float total = 0;
    const auto& v = m.vertices();
    const auto& idx = m.indices();
    for (std::size_t i = 0; i + 2 < idx.size(); i += 3) {
        const Vector3 a = v[idx[i]].position, b = v[idx[i + 1]].position, c = v[idx[i + 2]].position;
        const float cross = (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
        total += std::abs(cross) * 0.5f;  // the 2-D path draws both windings
    }
    return total;
}

// Spans x 10 to 110 and y 20 to 70. The offset and the unequal sides make a forgotten origin or
// swapped axes show up in the results.
const Rect rect{10, 20, 100, 50};

TEST(ImageMesh, SimpleQuadListsCornersInStreamOrder) {
    MeshBuilder m;
    build_image_mesh(m, rect, SpriteFrame{}, ImageShape{}, Color32{});
    const auto stream = m.triangle_stream();
    ASSERT_EQ(stream.size(), 6u);
    // Two triangles that share the diagonal from (10, 20) to (110, 70), whose corners are
    // therefore listed twice.
    const Vector2 expect[6] = {{10, 20}, {10, 70}, {110, 70}, {110, 70}, {110, 20}, {10, 20}};
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(xy(stream[std::size_t(i)].position), expect[i]) << i;
        EXPECT_EQ(stream[std::size_t(i)].uv0, Vector2((expect[i].x - 10) / 100, (expect[i].y - 20) / 50)) << i;
    }
}

TEST(ImageMesh, SlicedKeepsBordersAndSkipsAnEmptyCentre) {
    // A sprite of 40 x 40 pixels with borders of 10, so the inner edge of a border lies at 10 / 40
    // = 0.25 in texture coordinates.
    SpriteFrame s{{0, 0, 1, 1}, {40, 40}, {10, 10, 10, 10}};
    ImageShape shape;
    shape.type = ImageType::Sliced;
    MeshBuilder m;
    build_image_mesh(m, rect, s, shape, Color32{});
    // Three columns by three rows, each piece with four vertices of its own; without the centre
    // eight pieces remain.
    EXPECT_EQ(m.vertex_count(), 9 * 4);
    EXPECT_NEAR(area(m), 100 * 50, 1e-2);
    // The bottom-left corner piece keeps its 10 x 10 pixels and the sprite's corner texels.
    EXPECT_EQ(xy(m.vertices()[2].position), Vector2(20, 30));
    EXPECT_EQ(m.vertices()[2].uv0, Vector2(0.25f, 0.25f));
    shape.fill_center = false;
    m.clear();
    build_image_mesh(m, rect, s, shape, Color32{});
    EXPECT_EQ(m.vertex_count(), 8 * 4);
    // Smaller than its borders: the borders shrink together.
    m.clear();
    // Two borders of 10 do not fit into a width of 10. Unless they shrink, the pieces would
    // overlap and the area would exceed 400.
    build_image_mesh(m, Rect{0, 0, 10, 40}, s, shape, Color32{});
    EXPECT_NEAR(area(m), 10 * 40 - 0, 1e-2);
}

TEST(ImageMesh, LinearFillsCoverTheirFraction) {
    struct Case {
        FillMethod method;
        int origin;
        Rect covered;
    };
    // A quarter of 100 x 50 is 25 wide or 12.5 high. Origin 1 fills from the far side, so those
    // start at 110 - 25 = 85 and 70 - 12.5 = 57.5.
    const Case cases[] = {
        {FillMethod::Horizontal, 0, {10, 20, 25, 50}},
        {FillMethod::Horizontal, 1, {85, 20, 25, 50}},
        {FillMethod::Vertical, 0, {10, 20, 100, 12.5f}},
        {FillMethod::Vertical, 1, {10, 57.5f, 100, 12.5f}},
    };
    for (const Case& c : cases) {
        ImageShape shape;
        shape.type = ImageType::Filled;
        shape.fill_method = c.method;
        shape.fill_origin = c.origin;
        shape.fill_amount = 0.25f;
        MeshBuilder m;
        build_image_mesh(m, rect, SpriteFrame{}, shape, Color32{});
        ASSERT_EQ(m.vertex_count(), 4);
        // Vertices 0 and 2 are opposite corners of the quad, its minimum and its maximum, so these
        // two fix the covered rectangle.
        EXPECT_EQ(xy(m.vertices()[0].position), c.covered.min());
        EXPECT_EQ(xy(m.vertices()[2].position), c.covered.max());
        // Texture coordinates follow, so the sprite is cut rather than squeezed.
        EXPECT_EQ(m.vertices()[0].uv0, Vector2((c.covered.x - 10) / 100, (c.covered.y - 20) / 50));
    }
}

TEST(ImageMesh, RadialFillsCoverTheirFraction) {
    for (FillMethod method : {FillMethod::Radial90, FillMethod::Radial180, FillMethod::Radial360})
        for (int origin = 0; origin < 4; ++origin)
            for (bool clockwise : {true, false})
                for (float amount : {0.1f, 0.25f, 0.5f, 0.8f}) {
                    SCOPED_TRACE(testing::Message()
                                 << int(method) << " origin " << origin << " cw " << clockwise << " amount " << amount);
                    ImageShape shape;
                    shape.type = ImageType::Filled;
                    shape.fill_method = method;
                    shape.fill_origin = origin;
                    shape.fill_clockwise = clockwise;
                    shape.fill_amount = amount;
                    // Square, so that a sweep of half the angle covers half the area for each
                    // method and origin.
                    const Rect square{0, 0, 100, 100};
                    MeshBuilder m;
                    build_image_mesh(m, square, SpriteFrame{}, shape, Color32{});
                    // The swept area of a square is not linear in the angle except where the
                    // sweep splits it symmetrically; check those exactly and the rest by bounds.
                    const float a = area(m);
                    // A quarter is exact for Radial360 alone, where it covers one quadrant. For
                    // Radial90 it would be a thin triangle: 22.5 degrees from a corner covers
                    // about 2071 of the 10000, not 2500.
                    if (amount == 0.5f || (amount == 0.25f && method == FillMethod::Radial360)) {
                        EXPECT_NEAR(a, 10000 * amount, 1.0f);
                    }
                    EXPECT_GT(a, 0);
                    EXPECT_LT(a, 10000);
                }
}

TEST(ImageMesh, Radial360ClockwiseFromTheBottomFillsTheLeftHalfFirst) {
    ImageShape shape;
    shape.type = ImageType::Filled;
    // Method, origin and direction stay at their defaults, so this also pins those down. The first
    // quarter must stay within the lower left quadrant; the 0.001 is slack for rounding.
    shape.fill_amount = 0.25f;
    MeshBuilder m;
    build_image_mesh(m, Rect{0, 0, 100, 100}, SpriteFrame{}, shape, Color32{});
    for (const UIVertex& v : m.vertices()) {
        EXPECT_LE(v.position.x, 50.001f);
        EXPECT_LE(v.position.y, 50.001f);
    }
    // An empty fill has to produce no vertices at all, not triangles of zero area.
    shape.fill_amount = 0;
    m.clear();
    build_image_mesh(m, Rect{0, 0, 100, 100}, SpriteFrame{}, shape, Color32{});
    EXPECT_EQ(m.vertex_count(), 0);
}

}  // namespace
}  // namespace engine::ui
