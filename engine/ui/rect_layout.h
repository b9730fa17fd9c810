#pragma once
// The placement rule of rect transforms: a rectangle placed inside its parent's
// rectangle by anchors (fractions of the parent), a pivot (fraction of itself),
// the pivot's offset from its anchor point and the size beyond the anchors' span.
#include "engine/ui/ui_math.h"

namespace engine::ui {

struct RectLayout {
    Vector2 anchor_min{0.5f, 0.5f};
    Vector2 anchor_max{0.5f, 0.5f};
    Vector2 pivot{0.5f, 0.5f};
    Vector2 anchored_position{0.0f, 0.0f};
    Vector2 size_delta{100.0f, 100.0f};

    // Offsets of the lower-left and upper-right corners from their anchors.
    Vector2 offset_min() const { return anchored_position - scale(size_delta, pivot); }
    Vector2 offset_max() const { return anchored_position + scale(size_delta, Vector2::one() - pivot); }
    void set_offset_min(Vector2 value);
    void set_offset_max(Vector2 value);
    // Stretches to the parent's rectangle with the given corner offsets.
    void stretch(Vector2 min_offset = {0, 0}, Vector2 max_offset = {0, 0});
    bool operator==(const RectLayout&) const = default;
};

// Where a layout puts its rectangle inside `parent` (a rectangle in the parent's local space).
struct Placement {
    Vector2 position;  // the pivot, in the parent's local space
    Rect rect;         // the rectangle in its own space, whose origin is the pivot
};

Placement place(const RectLayout& layout, const Rect& parent);

// Size along one axis (0 x, 1 y) with the anchors as they are: the size delta changes.
void set_size_with_current_anchors(RectLayout& layout, const Rect& parent, int axis, float size);

// The scale that fits a canvas of `reference` size to a screen of `screen` pixels:
// match 0 fits the width, 1 the height, values between blend the two logarithmically.
float canvas_scale(Vector2 screen, Vector2 reference, float match);

}  // namespace engine::ui
