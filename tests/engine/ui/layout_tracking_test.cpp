// The layout with change tracking against the full layout: two worlds built alike,
// one laid out only where something changed and one laid out in full every frame,
// take the same changes one at a time and must hold the same rectangles after
// every frame.
#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/layout.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_system.h"

namespace engine::ui {
namespace {

// Seven entries, picked with int(r * 7) for r below 1, so a change in their number has to be
// matched in the changes below. They range from empty text to text that wraps, has a line break or
// uses wide characters. For example, 0.3 picks entry 2 and 0.8 picks entry 5.
const char* const kTexts[] = {
    "",
    "Go",
    "Start the level",
    "A much longer line of text that wraps over several lines in a narrow box",
    "冒险 模式",
    "Two\nlines",
    "x",
};

// One world with a menu canvas (rows, columns, a grid, fitters, hints, a nested
// canvas), a HUD canvas (stretched bars, a follower, a grid sized by its content)
// and UI objects outside any canvas.
struct Side {
    // The tracking mode and the screen size are set before anything is built, so they apply from
    // the first layout on. world is declared before ui, which needs it while the members are
    // initialized. The closing frame leaves both kinds of side with a finished layout to compare.
    explicit Side(bool tracked) : ui(UISystem::of(world)) {
        ui.track_layout_changes = tracked;
        ui.set_screen_size({1920, 1080});
        build();
        frame();
    }

    // Gives null for an unknown name. Handles are stored instead of pointers because some changes
    // destroy objects, and callers check the result for that reason.
    Object* find(const std::string& name) const {
        auto it = nodes.find(name);
        return it == nodes.end() ? nullptr : it->second.get();
    }
    RectTransform* rt(const std::string& name) const {
        Object* o = find(name);
        return o ? rect_transform_of(*o) : nullptr;
    }
    template <class T>
    T* get(const std::string& name) const {
        // Null if either the object or the component is missing. Some changes use the result
        // unchecked, which holds for the names they use because only grid cells are destroyed.
        Object* o = find(name);
        return o ? o->get_component<T>() : nullptr;
    }

    Object& node(const std::string& name, const std::string& parent, Vector2 size, Vector2 pos = {}) {
        // An empty or unknown parent name finds nothing and makes the new object a root. A parent
        // therefore has to be created before its children.
        Object* p = find(parent);
        Object& o = world.create_object_with_transform<RectTransform>(name, p ? &p->transform() : nullptr);
        rect_transform_of(o)->set_size_delta(size);
        rect_transform_of(o)->set_anchored_position(pos);
        // Reusing a name would redirect it to the new object, so names have to be unique within a
        // side.
        nodes[name] = Handle<Object>(o);
        return o;
    }
    Text& text(const std::string& name, const std::string& parent, const char* s, Vector2 size = {200, 40}) {
        Text& t = node(name, parent, size).add_component<Text>();
        t.set_text(s);
        return t;
    }

    // Runs the same way on both sides, and it has to: the comparison pairs objects by their index
    // in the world. The names given here are the ones the changes look up, so renaming a node
    // means changing both places.
    void build() {
        Object& menu = node("Menu", "", {0, 0});
        menu.add_component<Canvas>();

        Object& panel = node("Panel", "Menu", {0, 0});
        rect_transform_of(panel)->stretch({40, 60}, {-600, -40});
        auto& column = panel.add_component<VerticalLayoutGroup>();
        column.spacing = 8;
        column.padding = {12, 12, 10, 10};
        // The column sets its children's widths and heights, so a text that grows also shifts the
        // siblings laid out after it.
        column.control_child_width = true;
        column.control_child_height = true;
        text("Title", "Panel", "Start the level").set_font_size(36);
        Object& row = node("Row", "Panel", {600, 60});
        auto& line = row.add_component<HorizontalLayoutGroup>();
        line.spacing = 4;
        line.control_child_width = true;
        line.force_expand_width = true;
        line.child_alignment = TextAnchor::MiddleCenter;
        text("A", "Row", "Go");
        Object& b = node("B", "Row", {80, 40});
        b.add_component<Image>();
        auto& hint = b.add_component<LayoutElement>();
        hint.preferred_size = {80, 40};
        hint.flexible_size = {1, -1};
        text("C", "Row", "x");
        Object& grid = node("Grid", "Panel", {500, 200});
        auto& cells = grid.add_component<GridLayoutGroup>();
        cells.cell_size = {64, 48};
        cells.spacing = {6, 6};
        for (int i = 0; i < 5; ++i) node("Cell" + std::to_string(i), "Grid", {10, 10}).add_component<Image>();
        // Starts inactive, so the first toggle tests a child that joins a group which has so far
        // been laid out without it.
        node("Hidden", "Panel", {100, 30}).set_active(false);
        // Sits under the column but opts out of it, until a change flips the flag and the column
        // has to make room.
        node("Ignored", "Panel", {70, 70}, {300, 0}).add_component<LayoutElement>().ignore_layout = true;

        Text& label = text("Label", "Menu", "Chapter 1");
        auto* lrt = rect_transform_of(label.object());
        // Anchors and pivot are both at (1, 1), which pins that corner of the label. When the
        // fitter resizes it to its text, the opposite edges move, so position and size depend on
        // each other.
        lrt->set_anchors({1, 1}, {1, 1});
        lrt->set_pivot({1, 1});
        lrt->set_anchored_position({-20, -20});
        auto& fit = label.object().add_component<ContentSizeFitter>();
        fit.horizontal = fit.vertical = ContentSizeFitter::Fit::PreferredSize;

        // A chain without any layout group. Inner is stretched over Deep and Leaf hangs on a
        // corner of Inner, so a change to Deep has to be passed down two levels.
        node("Deep", "Menu", {400, 300}, {200, -100});
        node("Inner", "Deep", {0, 0});
        rect_transform_of(*find("Inner"))->stretch({10, 10}, {-10, -10});
        node("Leaf", "Inner", {50, 50});
        rect_transform_of(*find("Leaf"))->set_anchors({1, 0}, {1, 0});
        rect_transform_of(*find("Leaf"))->set_pivot({1, 0});

        // A canvas inside a canvas, with a group of its own, to check that changes are followed
        // across the boundary between the two.
        Object& nested = node("Nested", "Menu", {300, 200}, {-500, -300});
        auto& inner_canvas = nested.add_component<Canvas>();
        inner_canvas.set_override_sorting(true);
        inner_canvas.set_sort_order(5);
        nested.add_component<VerticalLayoutGroup>().control_child_height = true;
        text("Badge", "Nested", "New");

        // Made with create_object, so it has no RectTransform although a rectangle hangs below it.
        // The layout has to get past such a gap in the tree.
        Object& plain = world.create_object("Plain", &menu.transform());
        nodes["Plain"] = Handle<Object>(plain);
        node("PlainChild", "Plain", {60, 60});

        Object& hud = node("Hud", "", {0, 0});
        auto& hud_canvas = hud.add_component<Canvas>();
        // A reference resolution unlike the screen size makes this canvas scale its content, so a
        // new screen size changes more than the root rectangle.
        hud_canvas.reference_resolution = {1280, 720};
        hud_canvas.match_width_or_height = 0.5f;
        // Anchored from 0 to 1 across the width with a width of 0 added, so the bar is as wide as
        // the HUD and 40 high.
        Object& bar = node("Bar", "Hud", {0, 40}, {0, 30});
        rect_transform_of(bar)->set_anchors({0, 0}, {1, 0});
        node("Fill", "Bar", {0, 0});
        rect_transform_of(*find("Fill"))->stretch({2, 2}, {-2, -2});
        node("Follower", "Hud", {120, 20});
        Object& stack = node("Stack", "Hud", {300, 400}, {400, 0});
        auto& stack_column = stack.add_component<VerticalLayoutGroup>();
        stack_column.control_child_height = true;
        stack_column.control_child_width = true;
        // The bag's width is claimed twice, by its own fitter and by the stack, which controls the
        // widths of its children. Such a layout may need more than one frame to settle.
        Object& bag = node("Bag", "Stack", {200, 100});
        auto& bag_grid = bag.add_component<GridLayoutGroup>();
        bag_grid.cell_size = {50, 50};
        bag.add_component<ContentSizeFitter>().horizontal = ContentSizeFitter::Fit::PreferredSize;
        for (int i = 0; i < 7; ++i) node("Item" + std::to_string(i), "Bag", {10, 10});
        text("Note", "Stack", "A much longer line of text that wraps over several lines in a narrow box");

        // Belongs to no canvas until a change moves it into the column.
        node("Loose", "", {100, 100}).add_component<Text>().set_text("Outside");
    }

    void frame() { world.step(1.0f / 60.0f); }

    World world;
    UISystem& ui;
    std::map<std::string, Handle<Object>> nodes;
};

// What a layout decides, per object in creation order.
std::vector<std::pair<std::string, std::vector<float>>> snapshot(World& world) {
    // The index of a value is what a failure message reports. Value 0 is the active flag, 1 to 3
    // the local position and 4 to 5 the local scale. With a RectTransform, 6 to 15 are anchors,
    // pivot, anchored position and size delta, and 16 to 19 the resulting rectangle. A layout
    // group on such an object adds 20 to 25.
    std::vector<std::pair<std::string, std::vector<float>>> out;
    for (std::size_t i = 0; i < world.object_count(); ++i) {
        const Object& o = world.object_at(i);
        std::vector<float> v{float(o.active_in_hierarchy())};
        const Transform& t = o.transform();
        for (float f :
             {t.local_position().x, t.local_position().y, t.local_position().z, t.local_scale().x, t.local_scale().y})
            v.push_back(f);
        if (const RectTransform* rt = rect_transform_of(o)) {
            const RectLayout& l = rt->layout();
            for (Vector2 p : {l.anchor_min, l.anchor_max, l.pivot, l.anchored_position, l.size_delta, rt->rect().min(),
                              rt->rect().size()}) {
                v.push_back(p.x);
                v.push_back(p.y);
            }
        }
        // The group's computed sizes are compared too, so a stale size is caught even in a frame
        // where it has not yet moved a rectangle.
        if (const LayoutGroup* g = o.get_component<LayoutGroup>())
            for (Vector2 p : {g->sizes().min, g->sizes().preferred, g->sizes().flexible}) {
                v.push_back(p.x);
                v.push_back(p.y);
            }
        out.emplace_back(o.name(), std::move(v));
    }
    return out;
}

// The first difference between the two worlds, or empty.
std::string difference(World& tracked, World& full) {
    const auto a = snapshot(tracked), b = snapshot(full);
    // Checked first because the loop below uses one index for both lists.
    if (a.size() != b.size()) return "object counts " + std::to_string(a.size()) + " / " + std::to_string(b.size());
    for (std::size_t i = 0; i < a.size(); ++i) {
        // Compares names and floats exactly, without a tolerance. Both worlds receive the same
        // inputs, so tracking may skip work but must not lead to a different number.
        if (a[i] == b[i]) continue;
        std::string s = "object '" + a[i].first + "':";
        // The lists can differ in length when one side has lost a component. The message then may
        // name only the object, but it is still not empty, which is what counts as a difference.
        for (std::size_t k = 0; k < std::min(a[i].second.size(), b[i].second.size()); ++k)
            if (a[i].second[k] != b[i].second[k]) {
                char buf[96];
                std::snprintf(buf, sizeof buf, " value %zu tracked %g full %g", k, double(a[i].second[k]),
                              double(b[i].second[k]));
                s += buf;
            }
        return s;
    }
    return {};
}

// Flips the object's own flag, not its state in the hierarchy, so it has an effect even while a
// parent is inactive. A missing object is skipped, which happens alike on both sides.
void toggle_active(Side& s, const std::string& name) {
    if (Object* o = s.find(name)) o->set_active(!o->active_self());
}
template <class T>
void toggle_enabled(Side& s, const std::string& name) {
    // Does nothing if the object or the component is gone.
    if (T* c = s.get<T>(name)) c->set_enabled(!c->enabled());
}
// An empty parent name finds no object and turns the moved one into a root, which is how items
// leave their canvas.
void move_under(Side& s, const std::string& name, const std::string& parent) {
    Object* o = s.find(name);
    if (!o) return;
    Object* p = s.find(parent);
    o->transform().set_parent(p ? &p->transform() : nullptr, false);
}

// apply must depend on nothing but the side and the number it is given. Anything else, such as a
// random draw inside it, would make the two worlds differ for reasons unrelated to the layout.
struct Change {
    const char* what;
    std::function<void(Side&, float)> apply;  // the same value in [0, 1) for both worlds
};

// Built once and shared by the tests. Entries run on whatever state earlier ones left behind, so
// the order matters where they are applied in turn: the moves back come right after the moves they
// undo.
const std::vector<Change>& changes() {
    static const std::vector<Change> list = {
        {"size of a hinted row child",
         [](Side& s, float r) {
             s.rt("B")->set_size_delta({40 + 100 * r, 30 + 20 * r});
         }},
        {"anchors of the column",
         [](Side& s, float r) {
             // The minimum stays at or below 0.1 and the maximum at or above 0.85, so the
             // rectangle does not turn inside out for any r.
             s.rt("Panel")->set_anchors({0.05f * r, 0.1f}, {0.9f, 0.95f - 0.1f * r});
         }},
        {"pivot of the fitted label",
         [](Side& s, float r) {
             s.rt("Label")->set_pivot({r, 1 - r});
         }},
        {"position of a parent of stretched children",
         [](Side& s, float r) {
             s.rt("Deep")->set_anchored_position({300 * r, -200 * r});
         }},
        {"size of a parent of stretched children",
         [](Side& s, float r) {
             // Inner is resized along with Deep, and Leaf moves with Inner's corner, though
             // neither has been touched itself.
             s.rt("Deep")->set_size_delta({200 + 400 * r, 100 + 300 * r});
         }},
        {"offsets of a stretched child",
         [](Side& s, float r) {
             s.rt("Fill")->stretch({r * 8, 2}, {-2, -r * 8});
         }},
        {"text in the column", [](Side& s, float r) { s.get<Text>("Title")->set_text(kTexts[int(r * 7)]); }},
        {"text of the fitted label", [](Side& s, float r) { s.get<Text>("Label")->set_text(kTexts[int(r * 7)]); }},
        {"text in the row", [](Side& s, float r) { s.get<Text>("A")->set_text(kTexts[int(r * 7)]); }},
        {"text of the content-sized stack",
         [](Side& s, float r) { s.get<Text>("Note")->set_text(kTexts[int(r * 7)]); }},
        {"font size in the row", [](Side& s, float r) { s.get<Text>("C")->set_font_size(12 + 40 * r); }},
        {"wrap of the column's title",
         [](Side& s, float) {
             Text* t = s.get<Text>("Title");
             t->set_wrap(!t->settings().wrap);
         }},
        {"activation of a row child", [](Side& s, float) { toggle_active(s, "C"); }},
        {"activation of the grid", [](Side& s, float) { toggle_active(s, "Grid"); }},
        {"activation of an inactive column child", [](Side& s, float) { toggle_active(s, "Hidden"); }},
        {"activation of a grid cell", [](Side& s, float) { toggle_active(s, "Cell2"); }},
        {"activation of the deep parent", [](Side& s, float) { toggle_active(s, "Deep"); }},
        {"activation of a plain object in the canvas", [](Side& s, float) { toggle_active(s, "Plain"); }},
        {"column group enabled", [](Side& s, float) { toggle_enabled<VerticalLayoutGroup>(s, "Panel"); }},
        {"label fitter enabled", [](Side& s, float) { toggle_enabled<ContentSizeFitter>(s, "Label"); }},
        {"row hint enabled", [](Side& s, float) { toggle_enabled<LayoutElement>(s, "B"); }},
        {"text in the column enabled", [](Side& s, float) { toggle_enabled<Text>(s, "Title"); }},
        {"hint preferred size",
         [](Side& s, float r) {
             // Written straight into the field, without a setter that could report it. The tracked
             // layout has to find out by itself that the value differs, as with the other settings
             // of hints, groups, fitters and canvases assigned this way below.
             if (auto* e = s.get<LayoutElement>("B")) e->preferred_size = {30 + 150 * r, 20 + 40 * r};
         }},
        {"hint flexible size",
         [](Side& s, float r) {
             // Switches between -1 and a positive share of the free space: 0.3 gives -1 and 0.8
             // gives 2.4.
             if (auto* e = s.get<LayoutElement>("B")) e->flexible_size = {r < 0.5f ? -1.0f : 3 * r, -1};
         }},
        {"hint ignore layout",
         [](Side& s, float) {
             if (auto* e = s.get<LayoutElement>("Ignored")) e->ignore_layout = !e->ignore_layout;
         }},
        {"column spacing",
         [](Side& s, float r) {
             if (auto* g = s.get<VerticalLayoutGroup>("Panel")) g->spacing = 30 * r;
         }},
        {"column padding",
         [](Side& s, float r) {
             if (auto* g = s.get<VerticalLayoutGroup>("Panel")) g->padding.top = 50 * r;
         }},
        {"row alignment",
         [](Side& s, float r) {
             // Values 0 to 8 cover three horizontal by three vertical positions; 0.3 gives 2 and
             // 0.8 gives 7.
             if (auto* g = s.get<HorizontalLayoutGroup>("Row")) g->child_alignment = TextAnchor(int(r * 9));
         }},
        {"row controls widths",
         [](Side& s, float) {
             if (auto* g = s.get<HorizontalLayoutGroup>("Row")) g->control_child_width = !g->control_child_width;
         }},
        {"row expands",
         [](Side& s, float) {
             if (auto* g = s.get<HorizontalLayoutGroup>("Row")) g->force_expand_width = !g->force_expand_width;
         }},
        {"row controls heights",
         [](Side& s, float) {
             if (auto* g = s.get<HorizontalLayoutGroup>("Row")) g->control_child_height = !g->control_child_height;
         }},
        {"grid cell size",
         [](Side& s, float r) {
             if (auto* g = s.get<GridLayoutGroup>("Grid")) g->cell_size = {20 + 120 * r, 30 + 40 * r};
         }},
        {"grid constraint",
         [](Side& s, float r) {
             if (auto* g = s.get<GridLayoutGroup>("Grid")) {
                 // Picks one of the values 0 to 2 and a count from 1 to 4, so the count is not
                 // zero. For 0.3 this is constraint 0 with a count of 2, for 0.8 constraint 2 with
                 // a count of 4.
                 g->constraint = GridLayoutGroup::Constraint(int(r * 3));
                 g->constraint_count = 1 + int(r * 4);
             }
         }},
        {"bag grid spacing",
         [](Side& s, float r) {
             if (auto* g = s.get<GridLayoutGroup>("Bag")) g->spacing = {10 * r, 4};
         }},
        {"fitter mode",
         [](Side& s, float r) {
             // Values 0 to 2. This may switch the fitting off on one axis while the vertical one
             // stays as it was.
             if (auto* f = s.get<ContentSizeFitter>("Label")) f->horizontal = ContentSizeFitter::Fit(int(r * 3));
         }},
        {"cell moved from the grid to the row", [](Side& s, float) { move_under(s, "Cell1", "Row"); }},
        {"cell moved back to the grid", [](Side& s, float) { move_under(s, "Cell1", "Grid"); }},
        {"row child moved to the other canvas", [](Side& s, float) { move_under(s, "A", "Stack"); }},
        {"row child moved back", [](Side& s, float) { move_under(s, "A", "Row"); }},
        {"item moved out of every canvas", [](Side& s, float) { move_under(s, "Item3", ""); }},
        {"item moved back", [](Side& s, float) { move_under(s, "Item3", "Bag"); }},
        {"object outside moved into the column", [](Side& s, float) { move_under(s, "Loose", "Panel"); }},
        {"plain object moved under the deep parent", [](Side& s, float) { move_under(s, "Plain", "Deep"); }},
        {"sibling order in the row",
         [](Side& s, float r) {
             // Moves B to index 0, 1 or 2. No size changes, only the order, yet the row has to
             // place its children anew.
             if (Object* o = s.find("B")) o->transform().set_sibling_index(int(r * 3));
         }},
        {"new text in the row",
         [](Side& s, float r) {
             if (!s.find("Row")) return;
             // Entries are not taken out of nodes, even for destroyed objects, so its size grows
             // with each new node and the name is unused. Both sides hold equally many entries and
             // arrive at the same name.
             const std::string name = "New" + std::to_string(s.nodes.size());
             s.text(name, "Row", kTexts[int(r * 7)], {30, 30});
         }},
        {"hint added to a row text",
         [](Side& s, float r) {
             // The hint is added once; later runs find it there and leave everything as it is.
             if (Object* o = s.find("C"); o && !o->get_component<LayoutElement>())
                 o->add_component<LayoutElement>().min_size = {60 * r, -1};
         }},
        {"a grid cell destroyed",
         [](Side& s, float) {
             // Takes the first cell that is still there. The is_destroying check matters when this
             // change is drawn twice in one frame, so that the second draw goes on to the next
             // cell. Once the five cells are gone it does nothing.
             for (int i = 0; i < 5; ++i)
                 if (Object* o = s.find("Cell" + std::to_string(i)); o && !o->is_destroying()) {
                     o->destroy();
                     return;
                 }
         }},
        {"screen resized",
         [](Side& s, float r) {
             // Width grows while height shrinks, so the shape of the screen changes as well: 0.3
             // gives 1280 x 1020 and 0.8 gives 2080 x 720.
             s.ui.set_screen_size({800 + 1600 * r, 600 + 600 * (1 - r)});
         }},
        {"canvas reference resolution",
         [](Side& s, float r) {
             if (auto* c = s.get<Canvas>("Hud")) c->reference_resolution = {1000 + 1000 * r, 720};
         }},
        {"canvas width or height match",
         [](Side& s, float r) {
             if (auto* c = s.get<Canvas>("Menu")) c->match_width_or_height = r;
         }},
        {"menu canvas enabled", [](Side& s, float) { toggle_enabled<Canvas>(s, "Menu"); }},
        {"nested canvas enabled", [](Side& s, float) { toggle_enabled<Canvas>(s, "Nested"); }},
        {"follower placed in screen pixels",
         [](Side& s, float r) {
             // Sets the world position instead of the anchored one. The anchored position has to
             // be worked out from it, here on a canvas that scales its content.
             s.rt("Follower")->set_position({1900 * r, 1000 * (1 - r), 0});
         }},
        {"local position set on a column child",
         [](Side& s, float r) {
             // The title's place is decided by the column, so this writes over a result of the
             // layout. The tracked side has to notice although no layout setting has changed.
             s.rt("Title")->set_local_position({r * 50, 10, 0});
         }},
        {"local position set on a free rectangle",
         [](Side& s, float r) {
             // No group stands above Leaf, so the written position has to last and show up in its
             // anchored position.
             s.rt("Leaf")->set_local_position({r * 50, -r * 20, 0});
         }},
    };
    return list;
}

void expect_same(Side& tracked, Side& full, const std::string& when) {
    // Reports a difference without ending the test, so the remaining changes are still tried after
    // a failure.
    const std::string d = difference(tracked.world, full.world);
    EXPECT_TRUE(d.empty()) << when << ": " << d;
}

TEST(LayoutTracking, EachChangeAloneLaysOutAsTheFullLayout) {
    Side tracked(true), full(false);
    expect_same(tracked, full, "after building");
    for (const Change& c : changes()) {
        // Two values per change, so a toggle is undone by its second run, while a sized change
        // moves from one new value to another instead of being applied just once. The worlds are
        // not rebuilt in between.
        for (float r : {0.3f, 0.8f}) {
            c.apply(tracked, r);
            c.apply(full, r);
            // The change's frame, and the frames after it (layouts that settle over frames).
            for (int f = 0; f < 3; ++f) {
                tracked.frame();
                full.frame();
                expect_same(tracked, full, std::string(c.what) + " (frame " + std::to_string(f) + ")");
            }
        }
    }
}

TEST(LayoutTracking, ChangesInAnyOrderLayOutAsTheFullLayout) {
    Side tracked(true), full(false);
    // The fixed seed repeats the same sequence from run to run. The generator's numbers are set by
    // the C++ standard but those of the distributions are not, so another standard library may
    // pick other changes.
    std::mt19937 rng(15);
    std::uniform_int_distribution<std::size_t> pick(0, changes().size() - 1);
    std::uniform_real_distribution<float> value(0.0f, 1.0f);
    for (int step = 0; step < 400; ++step) {
        // Up to three changes in a frame, sometimes none.
        std::string what;
        // Gives 0 to 3. Frames without a change check that tracking leaves a finished layout
        // alone, and several in one frame check that they do not hide one another.
        const int n = int(rng() % 4);
        for (int i = 0; i < n; ++i) {
            const Change& c = changes()[pick(rng)];
            // Drawn once, outside the two calls, so both worlds get the same value.
            const float r = value(rng);
            c.apply(tracked, r);
            c.apply(full, r);
            what += std::string(c.what) + "; ";
        }
        tracked.frame();
        full.frame();
        const std::string d = difference(tracked.world, full.world);
        // Stops at the first difference, because once the worlds have drifted apart the later
        // steps would fail as well and hide the cause. The message names the step and the changes
        // made in it.
        ASSERT_TRUE(d.empty()) << "step " << step << " after " << what << ": " << d;
    }
}

// A controller that counts its passes and has no settings of its own.
struct CountingController : Component, LayoutController {
    int passes = 0;
    void calculate_layout() override { ++passes; }
    // Answering false tells the tracked layout that nothing has changed here, which is what allows
    // it to skip this controller in idle frames.
    bool take_settings_changes() override { return false; }
};

TEST(LayoutTracking, OnlyTheChangedPartIsLaidOutAndIdleFramesLayOutNothing) {
    Side s(true);
    // Left and Right are siblings under Menu, which has no group that would tie their layouts
    // together, so a change in one has no reason to reach the other.
    auto& left = s.node("Left", "Menu", {100, 100}).add_component<CountingController>();
    s.text("LeftText", "Left", "one");
    auto& right = s.node("Right", "Menu", {100, 100}).add_component<CountingController>();
    s.text("RightText", "Right", "two");
    // Lets the layout settle after the new nodes, so the counts taken next do not include passes
    // still owed to building them.
    for (int f = 0; f < 3; ++f) s.frame();
    const int left_before = left.passes, right_before = right.passes;
    for (int f = 0; f < 3; ++f) s.frame();
    EXPECT_EQ(left.passes, left_before) << "idle frames";
    EXPECT_EQ(right.passes, right_before) << "idle frames";

    s.get<Text>("LeftText")->set_text("changed");
    for (int f = 0; f < 3; ++f) s.frame();
    // Asks for more passes, not for an exact number, since one change may take more than a frame
    // to settle.
    EXPECT_GT(left.passes, left_before);
    EXPECT_EQ(right.passes, right_before);

    // Untracked, every frame lays everything out.
    s.ui.track_layout_changes = false;
    // A single frame of full layout runs the controller exactly once, though nothing on its side
    // has changed.
    s.frame();
    EXPECT_EQ(right.passes, right_before + 1);
}

// A controller of another kind, which cannot tell when its settings change, is laid
// out every frame.
struct OwnController : Component, LayoutController {
    // A plain field that reports nothing. take_settings_changes is not overridden either, so the
    // base class's answer has to lead to a layout in each frame.
    float width = 50;
    // Children without a RectTransform are skipped, as they have no size to set.
    void set_children() override {
        for (Transform* t : transform().children())
            if (auto* rt = dynamic_cast<RectTransform*>(t)) rt->set_size_delta({width, 10});
    }
};

TEST(LayoutTracking, ControllersThatCannotTellTheirChangesAreLaidOutEveryFrame) {
    Side s(true);
    auto& own = s.node("Own", "Menu", {100, 100}).add_component<OwnController>();
    // The starting size of (1, 1) differs from what the controller writes, so the first check
    // shows that it has run.
    s.node("OwnChild", "Own", {1, 1});
    s.frame();
    EXPECT_EQ(s.rt("OwnChild")->size_delta(), Vector2(50, 10));
    // Only the controller's field changes and no object is touched, so nothing but the
    // unconditional pass can carry the 70 to the child.
    own.width = 70;
    s.frame();
    EXPECT_EQ(s.rt("OwnChild")->size_delta(), Vector2(70, 10));
}

}  // namespace
}  // namespace engine::ui
