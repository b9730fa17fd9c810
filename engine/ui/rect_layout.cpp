/*
 * Turns anchors, pivot, position and size delta into a rectangle, and edits those values so that a
 * chosen corner or size comes out. It is plain arithmetic on the arguments, with no state kept
 * between calls.
 */
#include "engine/ui/rect_layout.h"

#include <algorithm>
#include <cmath>

namespace engine::ui {

void RectLayout::set_offset_min(Vector2 value) {
    const Vector2 delta = value - offset_min();
    // The opposite corner stays put. With size 100, pivot 0.5 and position 0, moving the minimum
    // from -50 to -30 gives size 80 and position 10, so the maximum is still 50.
    size_delta -= delta;
    anchored_position += scale(delta, Vector2::one() - pivot);
}

void RectLayout::set_offset_max(Vector2 value) {
    const Vector2 delta = value - offset_max();
    size_delta += delta;
    anchored_position += scale(delta, pivot);
}

void RectLayout::stretch(Vector2 min_offset, Vector2 max_offset) {
    anchor_min = {0, 0};
    anchor_max = {1, 1};
    set_offset_min(min_offset);
    set_offset_max(max_offset);
}

Placement place(const RectLayout& layout, const Rect& parent) {
    const Vector2 lo = parent.min() + scale(layout.anchor_min, parent.size());
    const Vector2 hi = parent.min() + scale(layout.anchor_max, parent.size());
    const Vector2 size = hi - lo + layout.size_delta;
    Placement out;
    // The pivot point is taken on the anchors' span, not on the final size, so changing size_delta
    // resizes around a fixed pivot.
    out.position = lo + scale(hi - lo, layout.pivot) + layout.anchored_position;
    out.rect = {-layout.pivot.x * size.x, -layout.pivot.y * size.y, size.x, size.y};
    return out;
}

void set_size_with_current_anchors(RectLayout& layout, const Rect& parent, int axis, float size) {
    // Anchors 0 and 1 in a parent 200 wide already span 200, so a size of 150 needs a delta of
    // -50.
    const float span = (layout.anchor_max[axis] - layout.anchor_min[axis]) * parent.size()[axis];
    layout.size_delta[axis] = size - span;
}

float canvas_scale(Vector2 screen, Vector2 reference, float match) {
    if (screen.x <= 0 || screen.y <= 0 || reference.x <= 0 || reference.y <= 0) return 1.0f;
    const float lw = std::log2(screen.x / reference.x);
    const float lh = std::log2(screen.y / reference.y);
    // Blending the exponents gives a geometric mean: ratios of 2 and 8 at match 0.5 give 4, not 5.
    return std::exp2(lw + (lh - lw) * std::clamp(match, 0.0f, 1.0f));
}

}  // namespace engine::ui
