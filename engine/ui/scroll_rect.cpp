/*
 * Scrolls a content rectangle behind a view by changing the content's anchored position. Both
 * rectangles are compared in the space of the content's parent, and offset() gives the correction
 * that brings the content back to the view's edges. Pointer events move the content directly,
 * while on_late_update() measures the drag's speed and, after the release, lets the content glide
 * or spring back. Both paths move it through set_content_position(), which respects the enabled
 * axes and notifies listeners.
 */
#include "engine/ui/scroll_rect.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/object.h"
#include "engine/scene/time.h"

namespace engine::ui {
namespace {

// Elastic overstretch: the drag moves the content less and less beyond the edge.
float rubber(float overstretch, float view_size) {
    if (view_size <= 0) return 0;
    // The result keeps the sign and stays below view_size: 100 units of overstretch on a view of
    // 55 give (1 - 1/2) * 55 = 27.5.
    return (1 - 1 / (std::abs(overstretch) * 0.55f / view_size + 1)) * view_size * (overstretch < 0 ? -1.0f : 1.0f);
}

// Critically damped spring towards `target`, as used for springing back.
float smooth_damp(float current, float target, float& velocity, float smooth_time, float dt) {
    // Keeps the division below finite when the smoothing time is zero.
    smooth_time = std::max(0.0001f, smooth_time);
    const float omega = 2 / smooth_time;
    const float x = omega * dt;
    const float e = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
    const float change = current - target;
    const float temp = (velocity + omega * change) * dt;
    velocity = (velocity - omega * temp) * e;
    float out = target + (change + temp) * e;
    // True once the step has reached or passed the target from the side it started on. The value
    // then settles on the target with zero velocity instead of swinging past; dt must be positive
    // for the division.
    if ((target - current > 0) == (out > target)) {
        out = target;
        velocity = (out - target) / dt;
    }
    return out;
}

}  // namespace

RectTransform* ScrollRect::view() const {
    if (RectTransform* v = viewport.get()) return v;
    return rect_transform_of(object());
}

ScrollRect::Bounds ScrollRect::view_bounds() const {
    RectTransform* c = content.get();
    RectTransform* v = view();
    if (!c || !v) return {};
    // The content's position is expressed in its parent's space, so the view's corners are
    // converted to that space too. The result is the upright box around them.
    const Transform* space = c->parent();
    Vector3 corners[4];
    v->world_corners(corners);
    Bounds b{{1e30f, 1e30f}, {-1e30f, -1e30f}};
    for (const Vector3& w : corners) {
        const Vector2 p = space ? xy(space->inverse_transform_point(w)) : xy(w);
        b.min = min(b.min, p);
        b.max = max(b.max, p);
    }
    return b;
}

ScrollRect::Bounds ScrollRect::content_bounds() const {
    RectTransform* c = content.get();
    if (!c) return {};
    const Rect r = c->rect();
    const Vector3 lp = c->local_position();
    const Vector3 s = c->local_scale();
    // The content's position and scale count here, but not its rotation. A negative scale would
    // swap minimum and maximum.
    return {{lp.x + r.x * s.x, lp.y + r.y * s.y}, {lp.x + (r.x + r.width) * s.x, lp.y + (r.y + r.height) * s.y}};
}

Vector2 ScrollRect::offset(Vector2 delta) const {
    const Bounds v = view_bounds();
    Bounds c = content_bounds();
    // Tests the content as if already moved by delta, so callers can correct a position before
    // setting it. With a view of 0 to 100 and content of 0 to 300, a delta of 20 leaves a gap at
    // the start and gives -20.
    c.min += delta;
    c.max += delta;
    Vector2 out;
    const bool axes[2] = {horizontal, vertical};
    for (int k = 0; k < 2; ++k) {
        if (!axes[k]) continue;
        const float view_size = v.max[k] - v.min[k], content_size = c.max[k] - c.min[k];
        if (content_size <= view_size) {
            // Smaller content rests at the start: the left edge, or the top.
            out[k] = k == 0 ? v.min[k] - c.min[k] : v.max[k] - c.max[k];
        } else if (c.min[k] > v.min[k]) {
            out[k] = v.min[k] - c.min[k];
        } else if (c.max[k] < v.max[k]) {
            out[k] = v.max[k] - c.max[k];
        }
    }
    return out;
}

Vector2 ScrollRect::local_pointer(Vector2 screen) const {
    const RectTransform* c = content.get();
    const Transform* space = c ? c->parent() : nullptr;
    return space ? xy(space->inverse_transform_point({screen.x, screen.y, 0})) : screen;
}

void ScrollRect::set_content_position(Vector2 p) {
    RectTransform* c = content.get();
    if (!c) return;
    Vector2 now = c->anchored_position();
    // A disabled axis keeps its present position whatever the caller asks for.
    if (horizontal) now.x = p.x;
    if (vertical) now.y = p.y;
    // Listeners hear only of real moves, so setting the same position each frame stays silent.
    if (now == c->anchored_position()) return;
    c->set_anchored_position(now);
    on_value_changed.invoke(normalized_position());
}

Vector2 ScrollRect::normalized_position() const {
    const Bounds v = view_bounds(), c = content_bounds();
    Vector2 n;
    for (int k = 0; k < 2; ++k) {
        const float range = (c.max[k] - c.min[k]) - (v.max[k] - v.min[k]);
        // 0 shows the left or bottom end and 1 the right or top. Content of 300 in a view of 100
        // has a range of 200, so a content minimum 50 below the view's gives 0.25. Content that
        // fits has no range and reports 0.
        n[k] = range <= 0 ? 0.0f : (v.min[k] - c.min[k]) / range;
    }
    return n;
}

void ScrollRect::set_normalized_position(Vector2 n) {
    RectTransform* c = content.get();
    if (!c) return;
    const Bounds v = view_bounds(), b = content_bounds();
    Vector2 pos = c->anchored_position();
    for (int k = 0; k < 2; ++k) {
        const float range = (b.max[k] - b.min[k]) - (v.max[k] - v.min[k]);
        if (range <= 0) continue;
        const float want_min = v.min[k] - n[k] * range;
        // Moving the anchored position shifts the bounds by the same amount, so the gap between
        // wanted and present minimum can be added directly. Values of n outside 0 to 1 are not
        // clamped here.
        pos[k] += want_min - b.min[k];
    }
    set_content_position(pos);
    // Without this a glide still under way would carry the content off the position just set.
    velocity_ = {};
}

bool ScrollRect::handles(EventKind kind) const {
    return kind == EventKind::InitializePotentialDrag || kind == EventKind::BeginDrag || kind == EventKind::Drag ||
           kind == EventKind::EndDrag || kind == EventKind::Scroll;
}

void ScrollRect::on_event(EventKind kind, PointerEventData& data) {
    RectTransform* c = content.get();
    if (!c) return;
    switch (kind) {
        // Pressing stops a running glide even if no drag follows.
        case EventKind::InitializePotentialDrag: velocity_ = {}; break;
        case EventKind::BeginDrag:
            dragging_ = true;
            pointer_start_ = local_pointer(data.position);
            content_start_ = c->anchored_position();
            break;
        case EventKind::Drag: {
            if (!dragging_) break;
            // Measured from the start of the drag and not from the last event, so the elastic
            // reduction is not applied again to a position it already reduced.
            Vector2 pos = content_start_ + (local_pointer(data.position) - pointer_start_);
            // Beyond the edge an elastic view lets the content follow less and less; a clamped one not at all.
            const Vector2 over = offset(pos - c->anchored_position());
            // The content is now back at the edge, which is the final answer for a clamped view.
            // The other modes start from here: the elastic one lets it out again by the reduced
            // amount, so 100 units too far on a view of 55 show as 27.5.
            pos += over;
            if (movement == Movement::Elastic) {
                const Bounds v = view_bounds();
                for (int k = 0; k < 2; ++k)
                    if (over[k] != 0) pos[k] -= rubber(over[k], v.max[k] - v.min[k]);
            } else if (movement == Movement::Unrestricted) {
                pos -= over;
            }
            set_content_position(pos);
            break;
        }
        // The velocity is kept, and on_late_update() carries on from it.
        case EventKind::EndDrag: dragging_ = false; break;
        case EventKind::Scroll: {
            Vector2 d = data.scroll_delta * scroll_sensitivity;
            d.y = -d.y;  // wheel away from the user shows what is above: the content moves down
            // In a view that scrolls only sideways, a plain vertical wheel moves the content along
            // x.
            if (!vertical && horizontal && d.x == 0) d.x = d.y;
            Vector2 pos = c->anchored_position() + d;
            // An elastic view may be wheeled past its edge here; the spring in on_late_update()
            // then brings it back.
            if (movement == Movement::Clamped) pos += offset(pos - c->anchored_position());
            set_content_position(pos);
            velocity_ = {};
            break;
        }
        default: break;
    }
}

void ScrollRect::on_disable() {
    dragging_ = false;
    velocity_ = {};
    // The content may move while this is disabled, and that jump must not count as drag speed
    // afterwards.
    has_previous_ = false;
}

void ScrollRect::on_late_update() {
    RectTransform* c = content.get();
    if (!c) return;
    const float dt = time().unscaled_delta_time();
    // The speeds below are divided by dt, so a frame without elapsed time is skipped.
    if (dt <= 0) return;
    const Vector2 off = offset();
    if (!dragging_ && (off != Vector2::zero() || velocity_ != Vector2::zero())) {
        Vector2 pos = c->anchored_position();
        for (int k = 0; k < 2; ++k) {
            if (movement == Movement::Elastic && off[k] != 0) {
                float v = velocity_[k];
                // The target is the edge position, found anew each frame from the present offset.
                // The speed of the glide enters the spring, so the content runs on a little before
                // it returns.
                pos[k] = smooth_damp(pos[k], pos[k] + off[k], v, elasticity, dt);
                velocity_[k] = std::abs(v) < 1 ? 0.0f : v;
            } else if (inertia) {
                // The rate is the share of speed left after one second, whatever the frame rate:
                // at 0.25, half the speed remains after half a second. Below 1 unit per second the
                // glide ends.
                velocity_[k] *= std::pow(deceleration_rate, dt);
                if (std::abs(velocity_[k]) < 1) velocity_[k] = 0;
                pos[k] += velocity_[k] * dt;
            } else {
                velocity_[k] = 0;
            }
        }
        // Trims the step before it is set, so a clamped glide stops at the edge without showing a
        // gap.
        if (movement == Movement::Clamped) pos += offset(pos - c->anchored_position());
        set_content_position(pos);
    }
    if (dragging_ && inertia && has_previous_) {
        // The release speed: a smoothed average of the drag's recent frames.
        const Vector2 now = c->anchored_position();
        const Vector2 v = (now - previous_position_) / dt;
        // Each frame closes part of the distance to the measured speed: a fifth at dt 0.02, all of
        // it from 0.1 on. The cap keeps long frames from overshooting.
        velocity_ = velocity_ + (v - velocity_) * std::min(1.0f, dt * 10);
    }
    // Recorded outside drags as well, so the first frame of a drag already has a position to
    // measure from.
    previous_position_ = c->anchored_position();
    has_previous_ = true;
}

}  // namespace engine::ui
