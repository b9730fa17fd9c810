#pragma once
// Automatic layout: rows, columns and grids of children, sizes that follow
// their content, and per-child size hints. Each frame the UI asks every
// controller for its sizes bottom-up (children first), then lets each fit
// itself and place its children top-down, in the parts of the canvases that
// changed since the previous frame.
#include <optional>
#include <utility>

#include "engine/scene/component.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text_layout.h"

namespace engine {
template <class T>
class TypeBuilder;
}  // namespace engine

namespace engine::ui {

class LayoutController {
public:
    virtual ~LayoutController() = default;
    // Bottom-up: sizes from the children (whose sizes are known by now).
    virtual void calculate_layout() {}
    // Top-down, first: the controller's own rectangle (content size fitters).
    virtual void fit_self() {}
    // Top-down, then: the children's rectangles.
    virtual void set_children() {}
    // Whether the settings the controller lays out with (its public fields) changed
    // since the last call. The UI asks every frame and lays out again only what
    // changed; a controller with settings of its own answers for them. The default,
    // always, lays the controller's part of the canvas out every frame.
    virtual bool take_settings_changes() { return true; }
};

struct LayoutSizes {
    Vector2 min;
    Vector2 preferred;
    Vector2 flexible;  // shares of spare room
};

// Hints for the group above; negative values are unset.
class LayoutElement : public Component {
public:
    bool ignore_layout = false;
    Vector2 min_size{-1, -1};
    Vector2 preferred_size{-1, -1};
    Vector2 flexible_size{-1, -1};
    static void describe(TypeBuilder<LayoutElement>& t);
    // Whether the hints changed since the last call (see LayoutController).
    bool take_settings_changes();

private:
    struct Seen {
        bool ignore_layout;
        Vector2 min_size, preferred_size, flexible_size;
        bool operator==(const Seen&) const = default;
    };
    std::optional<Seen> seen_;
};

// The sizes an object asks of its layout group: its LayoutElement, else its own
// layout group, else its text, else its current rectangle.
LayoutSizes layout_sizes(const Object& object);

struct Padding {
    float left = 0, right = 0, top = 0, bottom = 0;
    static void describe(TypeBuilder<Padding>& t);
    bool operator==(const Padding&) const = default;
};

class LayoutGroup : public Component, public LayoutController {
public:
    Padding padding;
    TextAnchor child_alignment = TextAnchor::UpperLeft;
    const LayoutSizes& sizes() const { return sizes_; }
    static void describe(TypeBuilder<LayoutGroup>& t);
    bool take_settings_changes() override;

protected:
    // Children that take part: active, with a rect transform, not ignoring layout.
    std::vector<RectTransform*> layout_children() const;
    // Places a child with its top-left corner at (x, y) below the group's top-left, sized w x h.
    static void place_child(RectTransform& child, const Rect& parent, float x, float y, float w, float h);
    LayoutSizes sizes_;

private:
    struct Seen {
        Padding padding;
        TextAnchor child_alignment;
        bool operator==(const Seen&) const = default;
    };
    std::optional<Seen> seen_;
};

// A row (horizontal) or column (vertical) of children.
class LineLayoutGroup : public LayoutGroup {
public:
    explicit LineLayoutGroup(int axis) : axis_(axis) {}
    float spacing = 0;
    bool control_child_width = false, control_child_height = false;
    bool force_expand_width = false, force_expand_height = false;

    void calculate_layout() override;
    void set_children() override;
    bool take_settings_changes() override;
    static void describe(TypeBuilder<LineLayoutGroup>& t);

private:
    struct Seen {
        float spacing;
        bool control_child_width, control_child_height, force_expand_width, force_expand_height;
        bool operator==(const Seen&) const = default;
    };
    int axis_;
    std::optional<Seen> seen_;
};

class HorizontalLayoutGroup : public LineLayoutGroup {
public:
    HorizontalLayoutGroup() : LineLayoutGroup(0) {}
    static void describe(TypeBuilder<HorizontalLayoutGroup>& t);
};

class VerticalLayoutGroup : public LineLayoutGroup {
public:
    VerticalLayoutGroup() : LineLayoutGroup(1) {}
    static void describe(TypeBuilder<VerticalLayoutGroup>& t);
};

// Cells of one size, filled row by row from the top-left.
class GridLayoutGroup : public LayoutGroup {
public:
    enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };
    Vector2 cell_size{100, 100};
    Vector2 spacing;
    Constraint constraint = Constraint::Flexible;
    int constraint_count = 2;

    void calculate_layout() override;
    void set_children() override;
    bool take_settings_changes() override;
    static void describe(TypeBuilder<GridLayoutGroup>& t);

private:
    struct Seen {
        Vector2 cell_size, spacing;
        Constraint constraint;
        int constraint_count;
        bool operator==(const Seen&) const = default;
    };
    int columns_for(float width, int count) const;
    std::optional<Seen> seen_;
};

// Sizes its own rectangle to its content's preferred (or minimum) size.
class ContentSizeFitter : public Component, public LayoutController {
public:
    enum class Fit { Unconstrained, MinSize, PreferredSize };
    Fit horizontal = Fit::Unconstrained;
    Fit vertical = Fit::Unconstrained;
    void fit_self() override;
    bool take_settings_changes() override;
    static void describe(TypeBuilder<ContentSizeFitter>& t);

private:
    std::optional<std::pair<Fit, Fit>> seen_;
};

}  // namespace engine::ui
