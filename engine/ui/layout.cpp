/*
 * Measures UI objects and places the children of line and grid groups. calculate_layout() gathers
 * the children's sizes through layout_sizes(), which asks a nested group for its own sizes, so
 * inner groups have to be calculated before outer ones. set_children() then divides the group's
 * current rectangle, so it works the other way round: a parent must have placed a group before
 * that group places its children. The take_settings_changes() methods report whether a setting
 * differs from the last look.
 */
#include "engine/ui/layout.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/object.h"
#include "engine/ui/text.h"

namespace engine::ui {
namespace {

// Stores `now` as the last seen value; true when it differs from the one before.
template <class T>
bool take_change(std::optional<T>& seen, const T& now) {
    // Nothing has been seen on the first call, so it counts as a change.
    if (seen && *seen == now) return false;
    seen = now;
    return true;
}

// Reads the anchor as a cell of a 3x3 grid numbered row by row: value 5 is column 2, row 1, giving
// 1.0 in x and 0.5 in y.
float align_fraction(TextAnchor a, int axis) {
    const int i = int(a);
    return axis == 0 ? float(i % 3) * 0.5f : float(i / 3) * 0.5f;  // x: left 0 .. right 1; y: top 0 .. bottom 1
}

}  // namespace

// Sizes come from the first source found: an active layout group, then an active Text, then the
// object's current rectangle. An active LayoutElement can then replace single values on either
// axis.
LayoutSizes layout_sizes(const Object& object) {
    LayoutSizes s;
    const RectTransform* rt = rect_transform_of(object);
    const Vector2 current = rt ? rt->rect().size() : Vector2();
    bool from_content = false;
    if (const LayoutGroup* g = object.get_component<LayoutGroup>(); g && g->is_active_and_enabled()) {
        s = g->sizes();
        from_content = true;
    } else if (const Text* t = object.get_component<Text>(); t && t->is_active_and_enabled()) {
        // Wrapped text is measured at its current width, so its preferred height is right only
        // once that width has been set. Unwrapped text gets a practically unlimited width.
        const Vector2 p = t->preferred_size(t->settings().wrap ? current.x : 1e9f);
        s.min = {0, 0};
        s.preferred = p;
        from_content = true;
    }
    if (!from_content) s.min = s.preferred = current;
    if (const LayoutElement* e = object.get_component<LayoutElement>(); e && e->is_active_and_enabled()) {
        for (int k = 0; k < 2; ++k) {
            // A negative setting means "not set" and keeps the measured value, while 0 is a real
            // override.
            if (e->min_size[k] >= 0) s.min[k] = e->min_size[k];
            if (e->preferred_size[k] >= 0) s.preferred[k] = e->preferred_size[k];
            if (e->flexible_size[k] >= 0) s.flexible[k] = e->flexible_size[k];
        }
    }
    // A minimum above the preferred size raises it: min 50 with preferred 30 gives 50.
    s.preferred = max(s.preferred, s.min);
    return s;
}

bool LayoutElement::take_settings_changes() {
    return take_change(seen_, Seen{ignore_layout, min_size, preferred_size, flexible_size});
}

bool LayoutGroup::take_settings_changes() { return take_change(seen_, Seen{padding, child_alignment}); }

bool LineLayoutGroup::take_settings_changes() {
    // Both parts are evaluated before they are combined. Writing the calls directly into `||`
    // would skip the second after a change in the first, and its stale value would report another
    // change next time.
    const bool base = LayoutGroup::take_settings_changes();
    const bool own = take_change(
        seen_, Seen{spacing, control_child_width, control_child_height, force_expand_width, force_expand_height});
    return base || own;
}

bool GridLayoutGroup::take_settings_changes() {
    // Kept in separate variables for the same reason as in LineLayoutGroup: each call also stores
    // what it has seen.
    const bool base = LayoutGroup::take_settings_changes();
    const bool own = take_change(seen_, Seen{cell_size, spacing, constraint, constraint_count});
    return base || own;
}

bool ContentSizeFitter::take_settings_changes() { return take_change(seen_, std::pair{horizontal, vertical}); }

// Direct children that take part in layout, in transform order. Measuring and placing both use
// this list, so an inactive or ignored child neither takes up space nor is moved.
std::vector<RectTransform*> LayoutGroup::layout_children() const {
    std::vector<RectTransform*> out;
    for (Transform* t : transform().children()) {
        auto* rt = dynamic_cast<RectTransform*>(t);
        if (!rt || !rt->object().active_in_hierarchy()) continue;
        if (const auto* e = rt->object().get_component<LayoutElement>();
            e && e->is_active_and_enabled() && e->ignore_layout)
            continue;
        out.push_back(rt);
    }
    return out;
}

// Places a child by its top-left corner, with x to the right and y downwards from the parent's
// top-left corner.
void LayoutGroup::place_child(RectTransform& child, const Rect& parent, float x, float y, float w, float h) {
    (void)parent;
    RectLayout l = child.layout();
    l.anchor_min = l.anchor_max = {0, 1};
    l.size_delta = {w, h};
    // The position refers to the child's pivot, and UI y points up, hence the signs. With a
    // centred pivot, x 10, y 20 and size 100x40 the result is (60, -40).
    l.anchored_position = {x + l.pivot.x * w, -y - (1 - l.pivot.y) * h};
    child.set_layout(l);
}

// Along the main axis sizes and gaps add up; across it the largest child counts. Two children
// preferring 50 and 70 with spacing 10 and padding 5 on both sides need 140 along the main axis.
void LineLayoutGroup::calculate_layout() {
    const int main = axis_, cross = 1 - axis_;
    const float pad_main = main == 0 ? padding.left + padding.right : padding.top + padding.bottom;
    const float pad_cross = cross == 0 ? padding.left + padding.right : padding.top + padding.bottom;
    const bool control[2] = {control_child_width, control_child_height};
    sizes_ = {};
    const auto children = layout_children();
    for (std::size_t i = 0; i < children.size(); ++i) {
        const LayoutSizes c = layout_sizes(children[i]->object());
        const Vector2 now = children[i]->rect().size();
        // A child whose size the group does not control counts with its current size, both as
        // minimum and as preferred.
        const float m_pref = control[main] ? c.preferred[main] : now[main];
        const float m_min = control[main] ? c.min[main] : now[main];
        const float c_pref = control[cross] ? c.preferred[cross] : now[cross];
        const float c_min = control[cross] ? c.min[cross] : now[cross];
        const float gap = i > 0 ? spacing : 0.0f;
        sizes_.preferred[main] += m_pref + gap;
        sizes_.min[main] += m_min + gap;
        sizes_.flexible[main] += c.flexible[main];
        sizes_.preferred[cross] = std::max(sizes_.preferred[cross], c_pref);
        sizes_.min[cross] = std::max(sizes_.min[cross], c_min);
    }
    // Added outside the loop, so a group without children still measures as its padding.
    sizes_.preferred[main] += pad_main;
    sizes_.min[main] += pad_main;
    sizes_.preferred[cross] += pad_cross;
    sizes_.min[cross] += pad_cross;
}

// Measures the children again, hands out the space left on the main axis and places them one after
// another.
void LineLayoutGroup::set_children() {
    const int main = axis_, cross = 1 - axis_;
    const Rect r = static_cast<RectTransform&>(transform()).rect();
    const float pad_start[2] = {padding.left, padding.top};
    const float pad_total[2] = {padding.left + padding.right, padding.top + padding.bottom};
    const bool control[2] = {control_child_width, control_child_height};
    const bool expand[2] = {force_expand_width, force_expand_height};
    const float avail[2] = {r.width - pad_total[0], r.height - pad_total[1]};

    const auto children = layout_children();
    std::vector<LayoutSizes> cs;
    std::vector<Vector2> now;
    float used = 0, flexible = 0;
    for (std::size_t i = 0; i < children.size(); ++i) {
        cs.push_back(layout_sizes(children[i]->object()));
        now.push_back(children[i]->rect().size());
        used += (control[main] ? cs[i].preferred[main] : now[i][main]) + (i > 0 ? spacing : 0.0f);
        // Forced expansion gives each child the same weight of 1 and disregards its own flexible
        // value.
        flexible += expand[main] ? 1.0f : cs[i].flexible[main];
    }
    // Never negative: children that need more than the available length are not shrunk but run
    // past the end.
    const float spare = std::max(0.0f, avail[main] - used);
    // Spare space goes either into the children or into alignment, not both. With 300 available,
    // preferred sizes 100 and 80, spacing 20 and forced expansion, the spare 100 is split evenly
    // and the sizes become 150 and 130.
    const bool fills = control[main] && flexible > 0 && spare > 0;
    float pos = pad_start[main] + (fills ? 0.0f : spare * align_fraction(child_alignment, main));
    for (std::size_t i = 0; i < children.size(); ++i) {
        float size_main = control[main] ? cs[i].preferred[main] : now[i][main];
        if (fills) size_main += spare * (expand[main] ? 1.0f : cs[i].flexible[main]) / flexible;
        float size_cross = now[i][cross];
        // Without expansion the preferred size is capped by the available space, but not below the
        // minimum: preferred 80, available 50 and minimum 60 give 60.
        if (control[cross])
            size_cross = expand[cross] ? avail[cross]
                                       : std::min(cs[i].preferred[cross], std::max(avail[cross], cs[i].min[cross]));
        const float cross_pos = pad_start[cross] + (avail[cross] - size_cross) * align_fraction(child_alignment, cross);
        float xy_pos[2], wh[2];
        // Translates main and cross back to x and y, so the same code serves rows and columns.
        xy_pos[main] = pos;
        xy_pos[cross] = cross_pos;
        wh[main] = size_main;
        wh[cross] = size_cross;
        place_child(*children[i], r, xy_pos[0], xy_pos[1], wh[0], wh[1]);
        pos += size_main + spacing;
    }
}

// Number of columns for `count` children, at least 1 so that callers can divide by it.
int GridLayoutGroup::columns_for(float width, int count) const {
    if (constraint == Constraint::FixedColumnCount) return std::max(1, constraint_count);
    // Rounds up so the children fit in the fixed number of rows: 7 children in 3 rows need (7 + 2)
    // / 3 = 3 columns.
    if (constraint == Constraint::FixedRowCount)
        return std::max(1, (count + std::max(1, constraint_count) - 1) / std::max(1, constraint_count));
    const float inner = width - padding.left - padding.right;
    // n cells have only n - 1 gaps, so one spacing is added to the width first: 320 inside with
    // cells of 100 and spacing 10 gives 330 / 110 = 3. The 0.001 keeps rounding from losing a
    // column that fits exactly.
    return std::max(1, int(std::floor((inner + spacing.x + 0.001f) / (cell_size.x + spacing.x))));
}

// The column count may depend on the current width, so the height computed here holds for that
// width. The minimum equals the preferred size because cells do not shrink.
void GridLayoutGroup::calculate_layout() {
    const int n = int(layout_children().size());
    const Rect r = static_cast<RectTransform&>(transform()).rect();
    // Capped at the number of children, so unused columns do not widen the grid.
    const int cols = n > 0 ? std::min(columns_for(r.width, n), n) : 0;
    const int rows = cols > 0 ? (n + cols - 1) / cols : 0;
    sizes_ = {};
    sizes_.preferred = {
        padding.left + padding.right + float(cols) * cell_size.x + float(std::max(cols - 1, 0)) * spacing.x,
        padding.top + padding.bottom + float(rows) * cell_size.y + float(std::max(rows - 1, 0)) * spacing.y};
    sizes_.min = sizes_.preferred;
}

void GridLayoutGroup::set_children() {
    const auto children = layout_children();
    const int n = int(children.size());
    // Without children `cols` would be 0 and the row count below would divide by it.
    if (n == 0) return;
    const Rect r = static_cast<RectTransform&>(transform()).rect();
    const int cols = std::min(columns_for(r.width, n), n);
    const int rows = (n + cols - 1) / cols;
    const float block_w = float(cols) * cell_size.x + float(cols - 1) * spacing.x;
    const float block_h = float(rows) * cell_size.y + float(rows - 1) * spacing.y;
    // Alignment shifts the grid as one block; a last row that is not full still starts at the
    // block's left edge.
    const float x0 = padding.left +
                     (r.width - padding.left - padding.right - block_w) * align_fraction(child_alignment, 0);
    const float y0 = padding.top +
                     (r.height - padding.top - padding.bottom - block_h) * align_fraction(child_alignment, 1);
    for (int i = 0; i < n; ++i) {
        // Fills row by row: with 3 columns, child 5 lands in column 2 of row 1.
        const int col = i % cols, row = i / cols;
        place_child(*children[std::size_t(i)], r, x0 + float(col) * (cell_size.x + spacing.x),
                    y0 + float(row) * (cell_size.y + spacing.y), cell_size.x, cell_size.y);
    }
}

// Resizes the object's own rectangle to its measured sizes. Both axes use one measurement taken
// before either is changed, and an unconstrained axis keeps its size.
void ContentSizeFitter::fit_self() {
    auto* rt = rect_transform_of(object());
    if (!rt) return;
    const LayoutSizes s = layout_sizes(object());
    const Fit fit[2] = {horizontal, vertical};
    for (int k = 0; k < 2; ++k) {
        if (fit[k] == Fit::Unconstrained) continue;
        rt->set_size(k, fit[k] == Fit::MinSize ? s.min[k] : s.preferred[k]);
    }
}

}  // namespace engine::ui
