#pragma once
// The transform of UI objects: a rectangle placed in its parent's rectangle by
// anchors, pivot, anchored position and size delta (see rect_layout.h). The
// local position follows the placement; setting the local position directly
// moves the anchored position with it. Changes of the placement are reported
// to the World's UI, which lays out again what depends on them.
#include "engine/scene/transform.h"
#include "engine/ui/rect_layout.h"

namespace engine {
template <class T>
class TypeBuilder;
}  // namespace engine

namespace engine::ui {

class RectTransform : public Transform {
public:
    const RectLayout& layout() const { return layout_; }
    void set_layout(const RectLayout& layout);

    Vector2 anchor_min() const { return layout_.anchor_min; }
    Vector2 anchor_max() const { return layout_.anchor_max; }
    Vector2 pivot() const { return layout_.pivot; }
    Vector2 anchored_position() const { return layout_.anchored_position; }
    Vector2 size_delta() const { return layout_.size_delta; }
    Vector2 offset_min() const { return layout_.offset_min(); }
    Vector2 offset_max() const { return layout_.offset_max(); }
    void set_anchor_min(Vector2 v);
    void set_anchor_max(Vector2 v);
    // Both anchors at one point.
    void set_anchors(Vector2 min, Vector2 max);
    void set_pivot(Vector2 v);
    void set_anchored_position(Vector2 v);
    void set_size_delta(Vector2 v);
    void set_offset_min(Vector2 v);
    void set_offset_max(Vector2 v);
    // Size along one axis (0 x, 1 y) keeping the anchors.
    void set_size(int axis, float size);
    void set_size(Vector2 size);
    // Stretches over the parent's rectangle with the given corner offsets.
    void stretch(Vector2 min_offset = {0, 0}, Vector2 max_offset = {0, 0});

    // The rectangle in its own space (origin at the pivot, canvas units).
    Rect rect() const;
    // The parent's rectangle in the parent's space (the screen for a canvas root).
    Rect parent_rect() const;
    // Corners in world space (screen pixels under a screen canvas): bottom-left,
    // top-left, top-right, bottom-right.
    void world_corners(Vector3 (&out)[4]) const;
    // Whether a world point (screen pixel) lies inside the rectangle.
    bool contains_world_point(Vector2 point) const;
    Vector2 world_to_local(Vector2 point) const;

    // Recomputes the local position from the parent's rectangle (the UI does this
    // every frame top-down; call it after changing a parent's size mid-frame).
    void apply();
    // For canvas roots: the rectangle their children lay out in (screen size over scale).
    void set_root_rect(const Rect& rect);
    static void describe(TypeBuilder<RectTransform>& t);

protected:
    void copy_from(const Transform& other) override;
    void on_local_changed() override;
    void on_create() override { created_ = true; }

private:
    // After a change of the layout from `before`: tells the UI when it differs, then applies it.
    void commit(const RectLayout& before);
    void report_change();

    RectLayout layout_;
    Rect root_rect_;
    bool is_root_ = false;
    bool applying_ = false;
    bool created_ = false;  // changes before creation need no report: the creation is one
};

RectTransform* rect_transform_of(const Object& object);

}  // namespace engine::ui
