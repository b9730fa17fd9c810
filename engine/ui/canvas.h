#pragma once
// Canvases, alpha groups and clip rectangles.
//
// A root canvas (one with no canvas above it) fills the screen: its rectangle is
// the screen size over its scale, so its children lay out in reference pixels
// (1920 x 1080 by default, matched by height), while world space is screen
// pixels. A nested canvas only changes the drawing order when it overrides the
// sorting: higher orders draw later (on top) and are hit first.
#include "engine/scene/component.h"
#include "engine/ui/rect_transform.h"

namespace engine {
template <class T>
class TypeBuilder;
}  // namespace engine

namespace engine::ui {

class Canvas : public Component {
public:
    Vector2 reference_resolution{1920, 1080};
    float match_width_or_height = 1.0f;  // 0 width, 1 height

    bool is_root() const;
    // The root canvas's scale: screen pixels per canvas unit.
    float scale_factor() const;
    // Sorting: a root's order, or a nested canvas's own when it overrides, else its parent's.
    bool override_sorting() const { return override_sorting_; }
    int sort_order() const { return sort_order_; }
    void set_sort_order(int order);
    void set_override_sorting(bool on) { override_sorting_ = on; }
    int effective_sort_order() const;

    // Fits a root canvas to the screen (the UI does this every frame; values already
    // in place are left alone).
    void fit_to_screen(Vector2 screen_pixels);
    RectTransform& rect_transform() const;
    static void describe(TypeBuilder<Canvas>& t);

protected:
    void on_create() override;

private:
    float scale_ = 1.0f;
    int sort_order_ = 0;
    bool override_sorting_ = false;
};

// Fades and disables a subtree: alpha multiplies into every graphic below,
// interactable gates the selectables below, blocks_raycasts lets hits through.
class CanvasGroup : public Component {
public:
    float alpha = 1.0f;
    bool interactable = true;
    bool blocks_raycasts = true;
    bool ignore_parent_groups = false;
    static void describe(TypeBuilder<CanvasGroup>& t);
};

// Clips the graphics below to its rectangle (its screen bounding box) for
// drawing and for hits.
class RectMask : public Component {};

// The combined effect of the groups above an object (itself included).
struct GroupState {
    float alpha = 1.0f;
    bool interactable = true;
    bool blocks_raycasts = true;
};
GroupState group_state(const Object& object);

// Screen bounding box of a rect transform.
Rect screen_rect(const RectTransform& rt);

}  // namespace engine::ui
