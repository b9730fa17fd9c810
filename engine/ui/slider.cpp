/*
 * Keeps a number within a range and shows it by moving the anchors of a fill and a handle. Pointer
 * presses, drags and arrow keys all end in set_value(), which clamps, rounds, redraws through
 * show() and then notifies. Pointer positions pass through the normalized 0..1 form on the way,
 * and reversed directions are mirrored only where a position is read or drawn, so value_ itself
 * knows no direction.
 */
#include "engine/ui/slider.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/object.h"

namespace engine::ui {

void Slider::on_enable() {
    // The rectangles and the direction are plain fields whose change redraws nothing, so enabling
    // places the parts afresh.
    Selectable::on_enable();
    show();
}

void Slider::set_range(float min, float max) {
    min_ = min;
    max_ = max;
    // Setting the same value again fits it to the new range: 0.8 under a new range of 0..0.5
    // becomes 0.5 and notifies.
    set_value(value_);
}

void Slider::set_whole_numbers(bool on) {
    whole_ = on;
    set_value(value_);
}

void Slider::set_value(float v, bool notify) {
    // The minimum may be larger than the maximum, but std::clamp needs its bounds in order.
    const float lo = std::min(min_, max_), hi = std::max(min_, max_);
    v = std::clamp(v, lo, hi);
    if (whole_) v = std::round(v);
    if (v == value_) {
        // An unchanged value can still need redrawing: 1 sits at the end of 0..1 but halfway along
        // 0..2.
        show();
        return;
    }
    value_ = v;
    show();
    if (notify) on_value_changed.invoke(value_);
}

float Slider::normalized_value() const {
    return max_ == min_ ? 0.0f : std::clamp((value_ - min_) / (max_ - min_), 0.0f, 1.0f);
}

void Slider::set_normalized_value(float n, bool notify) {
    set_value(min_ + (max_ - min_) * std::clamp(n, 0.0f, 1.0f), notify);
}

void Slider::show() {
    const int k = axis();
    // n is the place along the axis, not the value: at 0.3 from right to left it is 0.7, and the
    // fill spans 0.7 to 1.
    const float n = reversed() ? 1 - normalized_value() : normalized_value();
    if (RectTransform* fill = fill_rect.get()) {
        Vector2 lo = fill->anchor_min(), hi = fill->anchor_max();
        lo[k] = reversed() ? n : 0.0f;
        hi[k] = reversed() ? 1.0f : n;
        fill->set_anchors(lo, hi);
    }
    if (RectTransform* handle = handle_rect.get()) {
        Vector2 lo = handle->anchor_min(), hi = handle->anchor_max();
        lo[k] = hi[k] = n;
        handle->set_anchors(lo, hi);
    }
}

void Slider::set_from_pointer(Vector2 screen) {
    // Along the handle's area when there is a handle, else along the slider.
    const RectTransform* area = handle_rect ? dynamic_cast<const RectTransform*>(handle_rect->parent()) : nullptr;
    if (!area) area = rect_transform_of(object());
    if (!area) return;
    const Rect r = area->rect();
    const Vector2 local = area->world_to_local(screen);
    const int k = axis();
    const float size = r.size()[k];
    if (size <= 0) return;
    const float n = std::clamp((local[k] - r.min()[k]) / size, 0.0f, 1.0f);
    set_normalized_value(reversed() ? 1 - n : n);
}

bool Slider::handles(EventKind kind) const {
    return kind == EventKind::InitializePotentialDrag || kind == EventKind::Drag || Selectable::handles(kind);
}

void Slider::on_event(EventKind kind, PointerEventData& data) {
    switch (kind) {
        case EventKind::InitializePotentialDrag:
            data.use_drag_threshold = false;  // the handle follows at once
            return;
        case EventKind::PointerDown:
            Selectable::on_event(kind, data);
            if (is_interactable()) set_from_pointer(data.position);
            return;
        case EventKind::Drag:
            if (is_interactable()) set_from_pointer(data.position);
            return;
        case EventKind::Move: {
            const bool along = (axis() == 0) == (data.move_direction == MoveDirection::Left ||
                                                 data.move_direction == MoveDirection::Right);
            // Moves across the slider, or on one that is not interactable, go to the base and
            // change the selection instead.
            if (!along || !is_interactable()) break;
            const bool up = data.move_direction == MoveDirection::Right || data.move_direction == MoveDirection::Up;
            const float step = whole_ ? 1.0f : (max_ - min_) * 0.1f;
            // Right and Up raise the value unless the direction is reversed; from right to left,
            // Left raises it.
            set_value(value_ + ((up != reversed()) ? step : -step));
            return;
        }
        default: break;
    }
    Selectable::on_event(kind, data);
}

}  // namespace engine::ui
