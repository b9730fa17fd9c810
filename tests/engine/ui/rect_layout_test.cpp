/*
 * Checks how place() turns a RectLayout into a pivot position and a rectangle, and how
 * canvas_scale() compares screen and reference sizes. Anchors pick a part of the parent, the size
 * delta is added to that part's size, and the pivot splits the result around the position. The
 * setter tests run changed layouts through place() again.
 */
#include "engine/ui/rect_layout.h"

#include <gtest/gtest.h>

namespace engine::ui {
namespace {

// Adding rect to position gives the edges in the parent's space. In the top-right case the right
// edge is 190 - 60 + 60 = 190, 10 short of the parent's edge at 200.
struct AnchorCase {
    const char* name;
    RectLayout layout;
    Vector2 position;  // pivot in the parent's space
    Rect rect;         // own rectangle around the pivot
};

// Parent: 400 x 200 centred on its own pivot.
const Rect parent{-200, -100, 400, 200};

TEST(RectLayout, AnchoringTable) {
    const AnchorCase cases[] = {
        {"centred fixed size",
         {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 50}},
         {0, 0},
         {-50, -25, 100, 50}},
        {"bottom-left corner, pivot at its corner",
         {{0, 0}, {0, 0}, {0, 0}, {10, 20}, {100, 50}},
         {-190, -80},
         {0, 0, 100, 50}},
        {"top-right corner, pivot top-right",
         {{1, 1}, {1, 1}, {1, 1}, {-10, -10}, {60, 40}},
         {190, 90},
         {-60, -40, 60, 40}},
        {"stretched both ways", {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}}, {0, 0}, {-200, -100, 400, 200}},
        {"stretched with 10 px margins",
         {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-20, -20}},
         {0, 0},
         {-190, -90, 380, 180}},
        {"horizontal stretch along the top",
         {{0, 1}, {1, 1}, {0.5f, 1}, {0, -5}, {0, 30}},
         {0, 95},
         {-200, -30, 400, 30}},
        {"vertical stretch, left edge, pivot left",
         {{0, 0}, {0, 1}, {0, 0.5f}, {5, 0}, {80, 0}},
         {-195, 0},
         {0, -100, 80, 200}},
        {"anchors over the right half",
         {{0.5f, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}},
         {100, 0},
         {-100, -100, 200, 200}},
    };
    for (const AnchorCase& c : cases) {
        SCOPED_TRACE(c.name);
        const Placement p = place(c.layout, parent);
        EXPECT_FLOAT_EQ(p.position.x, c.position.x);
        EXPECT_FLOAT_EQ(p.position.y, c.position.y);
        EXPECT_FLOAT_EQ(p.rect.x, c.rect.x);
        EXPECT_FLOAT_EQ(p.rect.y, c.rect.y);
        EXPECT_FLOAT_EQ(p.rect.width, c.rect.width);
        EXPECT_FLOAT_EQ(p.rect.height, c.rect.height);
    }
}

TEST(RectLayout, OffsetsMoveOnlyTheirCorner) {
    // With the pivot off centre, a new size moves opposite edges by unequal amounts, so the setter
    // must adjust the position too or the max corner would drift.
    RectLayout l{{0, 0}, {1, 1}, {0.25f, 0.75f}, {3, 4}, {-10, -20}};
    const Vector2 max_before = l.offset_max();
    l.set_offset_min({7, 9});
    EXPECT_FLOAT_EQ(l.offset_min().x, 7);
    EXPECT_FLOAT_EQ(l.offset_min().y, 9);
    EXPECT_FLOAT_EQ(l.offset_max().x, max_before.x);
    EXPECT_FLOAT_EQ(l.offset_max().y, max_before.y);
    l.stretch({10, 10}, {-10, -10});
    const Placement p = place(l, parent);
    EXPECT_FLOAT_EQ(p.rect.width, 380);
    EXPECT_FLOAT_EQ(p.rect.height, 180);
}

TEST(RectLayout, SetSizeWithStretchedAnchors) {
    RectLayout l{{0.25f, 0}, {0.75f, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}};
    // Axis 0 is the width. The anchors span half the parent, 200, so a width of 300 leaves a size
    // delta of 100.
    set_size_with_current_anchors(l, parent, 0, 300);
    EXPECT_FLOAT_EQ(place(l, parent).rect.width, 300);
    EXPECT_FLOAT_EQ(l.size_delta.x, 100);
}

TEST(CanvasScale, MatchesHeightOrWidth) {
    const Vector2 reference{1920, 1080};
    EXPECT_FLOAT_EQ(canvas_scale({1280, 720}, reference, 1), 720.0f / 1080.0f);
    // A wide screen matched by height keeps the height: the canvas is wider than the reference.
    EXPECT_FLOAT_EQ(canvas_scale({2560, 1080}, reference, 1), 1.0f);
    EXPECT_FLOAT_EQ(canvas_scale({2560, 1080}, reference, 0), 2560.0f / 1920.0f);
    // Width ratio 1 and height ratio 0.5 blend to their geometric mean, about 0.707; a plain
    // average would give 0.75.
    EXPECT_NEAR(canvas_scale({1920, 540}, reference, 0.5f), std::sqrt(0.5f), 1e-6);
    // An empty screen gives scale 1, not 0.
    EXPECT_FLOAT_EQ(canvas_scale({0, 0}, reference, 1), 1.0f);
}

}  // namespace
}  // namespace engine::ui
