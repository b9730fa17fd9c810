/*
 * Keeps a RectLayout and the transform's local position in step, in both directions. The layout
 * setters remember the old layout, change it and end in commit(), which reports a real difference
 * to the UI and places the transform through apply(). A move of the transform itself comes back
 * through on_local_changed(), which adjusts the anchored position instead. Sizes are not stored:
 * rect() derives them from the parent whenever it is asked.
 */
#include "engine/ui/rect_transform.h"

#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "engine/ui/ui_system.h"

namespace engine::ui {

// Null when the object's transform is of another kind, so callers have to check.
RectTransform* rect_transform_of(const Object& object) { return dynamic_cast<RectTransform*>(&object.transform()); }

void RectTransform::set_layout(const RectLayout& layout) {
    const RectLayout before = layout_;
    layout_ = layout;
    commit(before);
}

void RectTransform::set_anchor_min(Vector2 v) {
    const RectLayout before = layout_;
    layout_.anchor_min = v;
    commit(before);
}

void RectTransform::set_anchor_max(Vector2 v) {
    const RectLayout before = layout_;
    layout_.anchor_max = v;
    commit(before);
}

void RectTransform::set_anchors(Vector2 min, Vector2 max) {
    const RectLayout before = layout_;
    layout_.anchor_min = min;
    layout_.anchor_max = max;
    commit(before);
}

void RectTransform::set_pivot(Vector2 v) {
    const RectLayout before = layout_;
    layout_.pivot = v;
    commit(before);
}

void RectTransform::set_anchored_position(Vector2 v) {
    const RectLayout before = layout_;
    layout_.anchored_position = v;
    commit(before);
}

void RectTransform::set_size_delta(Vector2 v) {
    const RectLayout before = layout_;
    layout_.size_delta = v;
    commit(before);
}

void RectTransform::set_offset_min(Vector2 v) {
    const RectLayout before = layout_;
    layout_.set_offset_min(v);
    commit(before);
}

void RectTransform::set_offset_max(Vector2 v) {
    const RectLayout before = layout_;
    layout_.set_offset_max(v);
    commit(before);
}

void RectTransform::set_size(int axis, float size) {
    const RectLayout before = layout_;
    set_size_with_current_anchors(layout_, parent_rect(), axis, size);
    commit(before);
}

void RectTransform::set_size(Vector2 size) {
    const RectLayout before = layout_;
    // Both axes are set against the same parent rectangle and committed together, so the UI gets
    // at most one report.
    const Rect p = parent_rect();
    set_size_with_current_anchors(layout_, p, 0, size.x);
    set_size_with_current_anchors(layout_, p, 1, size.y);
    commit(before);
}

void RectTransform::stretch(Vector2 min_offset, Vector2 max_offset) {
    const RectLayout before = layout_;
    layout_.stretch(min_offset, max_offset);
    commit(before);
}

void RectTransform::commit(const RectLayout& before) {
    // The report goes out before apply(), so at that moment layout_ is new while the local
    // position is still the old one. An equal layout is not reported but still applied, since the
    // parent's rectangle may have changed.
    if (!(before == layout_)) report_change();
    apply();
}

void RectTransform::report_change() {
    if (!created_) return;
    if (UISystem* ui = world().find_service<UISystem>()) ui->layout_changed(object());
}

Rect RectTransform::parent_rect() const {
    if (is_root_) return root_rect_;
    // The parent's rect() asks its own parent in turn, so each call climbs to the nearest root or
    // to a parent that has no rectangle. In the latter case this object's own root_rect_ stands
    // in.
    if (const auto* p = dynamic_cast<const RectTransform*>(parent())) return p->rect();
    return root_rect_;
}

Rect RectTransform::rect() const {
    if (is_root_) return root_rect_;
    return place(layout_, parent_rect()).rect;
}

void RectTransform::set_root_rect(const Rect& rect) {
    // From here on apply() and on_local_changed() do nothing for this transform, and its layout_
    // no longer affects rect().
    is_root_ = true;
    root_rect_ = rect;
}

void RectTransform::apply() {
    if (is_root_) return;
    const Placement p = place(layout_, parent_rect());
    const Vector3 now = local_position();
    // Only the pivot's position is written, so a new size around an unmoved pivot ends here.
    if (now.x == p.position.x && now.y == p.position.y) return;
    // The flag makes on_local_changed() ignore this write; otherwise it would be taken for an
    // outside move.
    applying_ = true;
    set_local_position({p.position.x, p.position.y, now.z});
    applying_ = false;
}

void RectTransform::on_local_changed() {
    if (applying_ || is_root_) return;
    // Someone moved the transform itself: keep the layout in step with it.
    const Placement p = place(layout_, parent_rect());
    const Vector3 now = local_position();
    const Vector2 before = layout_.anchored_position;
    // The anchored position takes up the difference: placed at x 10 and moved to x 25, it grows by
    // 15, and the next apply() finds nothing to move. Changes of z alone leave the layout as it
    // is.
    layout_.anchored_position += Vector2(now.x - p.position.x, now.y - p.position.y);
    if (!(before == layout_.anchored_position)) report_change();
}

void RectTransform::copy_from(const Transform& other) {
    Transform::copy_from(other);
    if (const auto* r = dynamic_cast<const RectTransform*>(&other)) {
        // The created_ and applying_ flags are left out, as they describe the state of this
        // instance and not its placement.
        layout_ = r->layout_;
        root_rect_ = r->root_rect_;
        is_root_ = r->is_root_;
    }
}

void RectTransform::world_corners(Vector3 (&out)[4]) const {
    const Rect r = rect();
    const Matrix4x4& m = local_to_world_matrix();
    // Each corner goes through the matrix by itself, so under rotation the four need not form an
    // upright box.
    out[0] = m.multiply_point3x4({r.x, r.y, 0});
    out[1] = m.multiply_point3x4({r.x, r.y + r.height, 0});
    out[2] = m.multiply_point3x4({r.x + r.width, r.y + r.height, 0});
    out[3] = m.multiply_point3x4({r.x + r.width, r.y, 0});
}

Vector2 RectTransform::world_to_local(Vector2 point) const {
    return xy(world_to_local_matrix().multiply_point3x4({point.x, point.y, 0}));
}

// The point is brought into local space, where the rectangle is upright, so the test also holds
// for rotated or scaled objects.
bool RectTransform::contains_world_point(Vector2 point) const { return rect().contains(world_to_local(point)); }

}  // namespace engine::ui
