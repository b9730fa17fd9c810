#include "engine/ui/canvas.h"

#include <algorithm>

#include "engine/scene/object.h"
#include "engine/ui/rect_layout.h"
#include "engine/ui/ui_system.h"

namespace engine::ui {

void Canvas::on_create() {
    if (!rect_transform_of(object())) object().replace_transform<RectTransform>();
    // A canvas from a template is drawn without anyone asking for the UI first.
    UISystem::of(world());
}

RectTransform& Canvas::rect_transform() const {
    if (auto* r = rect_transform_of(object())) return *r;
    return object().replace_transform<RectTransform>();
}

bool Canvas::is_root() const {
    const Object* p = object().parent();
    return !p || !p->get_component_in_parent<Canvas>(true);
}

float Canvas::scale_factor() const {
    if (is_root()) return scale_;
    const Canvas* root = object().parent()->get_component_in_parent<Canvas>(true);
    return root ? root->scale_factor() : 1.0f;
}

void Canvas::set_sort_order(int order) { sort_order_ = order; }

int Canvas::effective_sort_order() const {
    if (is_root() || override_sorting_) return sort_order_;
    const Canvas* above = object().parent()->get_component_in_parent<Canvas>(true);
    return above ? above->effective_sort_order() : sort_order_;
}

void Canvas::fit_to_screen(Vector2 screen) {
    scale_ = canvas_scale(screen, reference_resolution, match_width_or_height);
    RectTransform& rt = rect_transform();
    rt.set_root_rect({0, 0, screen.x / scale_, screen.y / scale_});
    // World space is screen pixels: the canvas origin sits at the screen's bottom-left.
    // Values already in place are not set again: setting them would mark the world
    // matrices of the whole canvas stale every frame.
    if (!(rt.position() == Vector3{0, 0, 0})) rt.set_position({0, 0, 0});
    if (!(rt.local_rotation() == Quaternion::identity())) rt.set_local_rotation(Quaternion::identity());
    if (const Vector3 s{scale_, scale_, 1}; !(rt.local_scale() == s)) rt.set_local_scale(s);
}

GroupState group_state(const Object& object) {
    GroupState s;
    for (const Object* o = &object; o; o = o->parent()) {
        bool stop = false;
        for (CanvasGroup* g : o->get_components<CanvasGroup>()) {
            if (!g->enabled()) continue;
            s.alpha *= g->alpha;
            s.interactable = s.interactable && g->interactable;
            s.blocks_raycasts = s.blocks_raycasts && g->blocks_raycasts;
            stop = stop || g->ignore_parent_groups;
        }
        if (stop) break;
    }
    return s;
}

Rect screen_rect(const RectTransform& rt) {
    Vector3 c[4];
    rt.world_corners(c);
    Vector2 lo{c[0].x, c[0].y}, hi = lo;
    for (const Vector3& p : c) {
        lo = min(lo, xy(p));
        hi = max(hi, xy(p));
    }
    return Rect::from_min_max(lo, hi);
}

}  // namespace engine::ui
