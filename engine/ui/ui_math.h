#pragma once
// Rectangle helpers of the UI. Canvas units: reference pixels, y up, origin at
// the bottom-left.
#include "engine/math/rect.h"
#include "engine/math/vector.h"

namespace engine::ui {

// The overlap of two rectangles (zero size when they do not overlap).
constexpr Rect intersect(const Rect& a, const Rect& b) {
    const Vector2 lo = max(a.min(), b.min()), hi = min(a.max(), b.max());
    return Rect::from_min_max(lo, max(lo, hi));
}
constexpr bool is_empty(const Rect& r) { return r.width <= 0 || r.height <= 0; }
constexpr Vector2 xy(Vector3 v) { return {v.x, v.y}; }

}  // namespace engine::ui
