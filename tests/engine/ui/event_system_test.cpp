/*
 * Checks how EventSystem turns raw pointer, scroll and navigation input into events on nodes.
 * FakeTree stands in for the real UI: it answers hit tests, parent lookups and which kinds a node
 * handles, and it logs what is delivered. A test builds a tree, feeds input to the system and
 * compares the log, so the order of delivery is checked as well as the receivers. Handlers set on
 * nodes can hide nodes or change the selection in the middle of an event.
 */
#include "engine/ui/event_system.h"

#include <functional>
#include <map>
#include <set>

#include <gtest/gtest.h>

namespace engine::ui {
namespace {

// A flat tree of rectangles; later nodes draw on top.
class FakeTree : public EventTree {
public:
    // A node with hit set to false is passed over by the hit test but can still receive events as
    // a parent. The on handler is optional and runs after the delivery has been logged.
    struct Node {
        std::string name;
        NodeId parent = no_node;
        Rect rect;
        bool active = true;
        bool hit = true;
        std::set<EventKind> kinds;
        std::function<void(EventKind, PointerEventData&)> on;
    };

    // Ids count up from 1 in the order of adding, and nothing is erased, so they stay unique. The
    // parent must have been added first, because its id is passed in.
    NodeId add(std::string name, NodeId parent, Rect rect, std::set<EventKind> kinds = {}, bool hit = true) {
        const NodeId id = nodes_.size() + 1;
        nodes_[id] = {std::move(name), parent, rect, true, hit, std::move(kinds), {}};
        order_.push_back(id);
        return id;
    }
    Node& node(NodeId id) { return nodes_.at(id); }

    // Walks the order of adding backwards so that the topmost node wins. A child is added after
    // its parent and therefore covers it.
    NodeId hit_test(Vector2 p) override {
        for (auto it = order_.rbegin(); it != order_.rend(); ++it)
            if (alive(*it) && nodes_[*it].hit && nodes_[*it].rect.contains(p)) return *it;
        return no_node;
    }
    NodeId parent(NodeId n) const override { return nodes_.at(n).parent; }
    // A node counts as alive while it and its ancestors are active, so hiding a dialog also takes
    // its buttons out of reach. For no_node the loop does not run and the count gives false.
    bool alive(NodeId n) const override {
        for (NodeId k = n; k != no_node; k = nodes_.at(k).parent)
            if (!nodes_.at(k).active) return false;
        return nodes_.count(n) > 0;
    }
    // Looks at the node's own kinds alone. Finding an ancestor that handles the event is left to
    // the event system, which climbs through parent().
    bool handles(NodeId n, EventKind kind) const override { return nodes_.at(n).kinds.count(kind) > 0; }
    void deliver(NodeId n, EventKind kind, PointerEventData& data) override {
        // Logged before the handler runs, so events that a handler causes appear after the one
        // that caused them, as in a:Move followed by a:Deselect.
        log.push_back(nodes_[n].name + ":" + to_string(kind));
        if (nodes_[n].on) nodes_[n].on(kind, data);
    }

    std::vector<std::string> log;

private:
    std::map<NodeId, Node> nodes_;
    std::vector<NodeId> order_;
};

// A button handles no drag or scroll kinds, so those events go past it to an ancestor that does.
const std::set<EventKind> button_kinds{EventKind::PointerDown, EventKind::PointerUp, EventKind::PointerClick,
                                       EventKind::PointerEnter, EventKind::PointerExit};

std::vector<std::string> clicks(const FakeTree& t) {
    std::vector<std::string> out;
    for (const auto& l : t.log)
        if (l.ends_with(":PointerClick")) out.push_back(l);
    return out;
}

TEST(EventSystem, ClickNeedsDownAndUpOnTheSameHandler) {
    FakeTree t;
    const NodeId screen = t.add("screen", no_node, {0, 0, 800, 600});
    t.add("a", screen, {0, 0, 100, 100}, button_kinds);
    t.add("b", screen, {200, 0, 100, 100}, button_kinds);
    EventSystem es(t);
    // Pressed on a and released over b: neither has seen both halves, so neither gets a click.
    es.pointer_down(0, {50, 50});
    es.pointer_up(0, {250, 50});
    EXPECT_TRUE(clicks(t).empty());
    es.pointer_down(0, {250, 50});
    es.pointer_up(0, {260, 60});
    EXPECT_EQ(clicks(t), std::vector<std::string>{"b:PointerClick"});
}

TEST(EventSystem, ClickBubblesFromAChildGraphicToItsButton) {
    FakeTree t;
    const NodeId button = t.add("button", no_node, {0, 0, 100, 100}, button_kinds);
    // The label is hit first because it was added later, but it handles no kinds, so press and
    // release both resolve to the button around it.
    t.add("label", button, {10, 10, 80, 30});
    EventSystem es(t);
    es.pointer_down(0, {20, 20});
    es.pointer_up(0, {20, 20});
    EXPECT_EQ(clicks(t), std::vector<std::string>{"button:PointerClick"});
}

TEST(EventSystem, SecondClickOfADoubleClickMissesAScreenHiddenByTheFirst) {
    FakeTree t;
    const NodeId below = t.add("below", no_node, {0, 0, 800, 600}, button_kinds);
    const NodeId dialog = t.add("dialog", no_node, {0, 0, 800, 600});
    const NodeId close = t.add("close", dialog, {100, 100, 100, 50}, button_kinds);
    int closes = 0;
    // Hides the parent rather than the button itself, so the second press depends on alive()
    // looking at ancestors.
    t.node(close).on = [&](EventKind k, PointerEventData&) {
        if (k == EventKind::PointerClick) {
            ++closes;
            t.node(dialog).active = false;
        }
    };
    EventSystem es(t);
    // The second press comes 0.1 s later at the same place. It has to be hit-tested afresh and
    // reach the node below; sending it to the remembered button would close the dialog twice.
    for (double time : {0.0, 0.1}) {
        es.pointer_down(mouse_pointer, {150, 120}, 0, time);
        es.pointer_up(mouse_pointer, {150, 120});
    }
    EXPECT_EQ(closes, 1);
    EXPECT_EQ(clicks(t), (std::vector<std::string>{"close:PointerClick", "below:PointerClick"}));
    (void)below;
}

TEST(EventSystem, PressedNodeHiddenBeforeReleaseGetsNoClick) {
    FakeTree t;
    const NodeId b = t.add("b", no_node, {0, 0, 100, 100}, button_kinds);
    EventSystem es(t);
    es.pointer_down(0, {50, 50});
    // The pointer has not moved, so the release has to check again whether the pressed node is
    // still alive.
    t.node(b).active = false;
    es.pointer_up(0, {50, 50});
    EXPECT_TRUE(clicks(t).empty());
}

TEST(EventSystem, DragPastTheThresholdTakesThePressFromAChildButton) {
    FakeTree t;
    // The item covers the top of the list and takes the press, while the list, as the nearest
    // ancestor with drag kinds, is the one to be dragged.
    const NodeId list = t.add(
        "list", no_node, {0, 0, 400, 400},
        {EventKind::InitializePotentialDrag, EventKind::BeginDrag, EventKind::Drag, EventKind::EndDrag});
    t.add("item", list, {0, 0, 400, 50}, button_kinds);
    const NodeId bin = t.add("bin", no_node, {500, 0, 100, 100}, {EventKind::Drop});
    (void)bin;
    EventSystem es(t);
    es.drag_threshold = 10;
    es.pointer_down(0, {20, 20});
    es.pointer_move(0, {25, 20});  // below the threshold: still a press
    EXPECT_EQ(std::count(t.log.begin(), t.log.end(), "list:BeginDrag"), 0);
    // Now 20 pixels from the press, past the threshold of 10. The item gets its PointerUp early
    // and loses the click, and the first Drag follows within the same move.
    es.pointer_move(0, {40, 20});
    es.pointer_move(0, {60, 20});
    es.pointer_up(0, {60, 20});
    const std::vector<std::string> expect{"item:PointerDown", "list:InitializePotentialDrag",
                                          "list:BeginDrag",   "item:PointerUp",
                                          "list:Drag",        "list:Drag",
                                          "list:EndDrag"};
    std::vector<std::string> got;
    for (const auto& l : t.log)
        if (!l.ends_with("Enter") && !l.ends_with("Exit")) got.push_back(l);
    EXPECT_EQ(got, expect);
}

TEST(EventSystem, DropGoesToTheNodeUnderTheReleasedDrag) {
    FakeTree t;
    t.add("card", no_node, {0, 0, 100, 100}, {EventKind::BeginDrag, EventKind::Drag, EventKind::EndDrag});
    t.add("bin", no_node, {500, 0, 100, 100}, {EventKind::Drop});
    EventSystem es(t);
    es.pointer_down(0, {50, 50});
    // A single move of 500 pixels both starts the drag and brings it over the bin.
    es.pointer_move(0, {550, 50});
    es.pointer_up(0, {550, 50});
    ASSERT_GE(t.log.size(), 2u);
    // Drop has to come before EndDrag, so the target can take the card while the drag is still
    // under way.
    EXPECT_EQ(t.log[t.log.size() - 2], "bin:Drop");
    EXPECT_EQ(t.log.back(), "card:EndDrag");
}

TEST(EventSystem, EnterAndExitFollowTheHoveredChain) {
    FakeTree t;
    const NodeId panel = t.add("panel", no_node, {0, 0, 400, 400}, {EventKind::PointerEnter, EventKind::PointerExit});
    t.add("a", panel, {0, 0, 100, 100}, button_kinds);
    t.add("b", panel, {200, 0, 100, 100}, button_kinds);
    EventSystem es(t);
    // Enter goes from the hovered node up to its ancestors. Moving from a to b stays inside the
    // panel, so the panel gets neither an exit nor a second enter until the pointer leaves it.
    es.pointer_move(mouse_pointer, {50, 50});
    es.pointer_move(mouse_pointer, {250, 50});
    es.pointer_move(mouse_pointer, {900, 900});
    EXPECT_EQ(t.log, (std::vector<std::string>{"a:PointerEnter", "panel:PointerEnter", "a:PointerExit",
                                               "b:PointerEnter", "b:PointerExit", "panel:PointerExit"}));
}

TEST(EventSystem, ScrollGoesToTheNearestScrollHandler) {
    FakeTree t;
    const NodeId view = t.add("view", no_node, {0, 0, 400, 400}, {EventKind::Scroll});
    t.add("item", view, {0, 0, 400, 50}, button_kinds);
    EventSystem es(t);
    Vector2 seen;
    t.node(view).on = [&](EventKind, PointerEventData& d) { seen = d.scroll_delta; };
    es.scroll(mouse_pointer, {10, 10}, {0, -2});
    EXPECT_EQ(seen, Vector2(0, -2));
}

TEST(EventSystem, NavigationSelectsTheDefaultThenMovesTheSelection) {
    FakeTree t;
    const std::set<EventKind> sel{EventKind::Select, EventKind::Deselect, EventKind::Move, EventKind::Submit,
                                  EventKind::Cancel};
    const NodeId a = t.add("a", no_node, {0, 0, 100, 100}, sel);
    const NodeId b = t.add("b", no_node, {200, 0, 100, 100}, sel);
    EventSystem es(t);
    // Changes the selection from inside the Move delivery, so the system has to cope with a
    // handler calling back into it.
    t.node(a).on = [&](EventKind k, PointerEventData& d) {
        if (k == EventKind::Move && d.move_direction == MoveDirection::Right) es.set_selected(b);
    };
    es.set_default_selected(a);
    // The direction is used up by selecting the default: a gets Select but no Move, otherwise b
    // would be selected already.
    es.move(MoveDirection::Right);  // nothing selected yet: selects the default only
    EXPECT_EQ(es.selected(), a);
    es.move(MoveDirection::Right);
    EXPECT_EQ(es.selected(), b);
    es.submit();
    es.cancel();
    EXPECT_EQ(t.log,
              (std::vector<std::string>{"a:Select", "a:Move", "a:Deselect", "b:Select", "b:Submit", "b:Cancel"}));
}

TEST(EventSystem, PressOutsideDropsTheSelection) {
    FakeTree t;
    const NodeId a = t.add("a", no_node, {0, 0, 100, 100}, {EventKind::Select, EventKind::Deselect});
    EventSystem es(t);
    es.set_selected(a);
    // Nothing lies under this point, and a press on empty space still has to send the selection
    // away.
    es.pointer_down(0, {500, 500});
    EXPECT_EQ(es.selected(), no_node);
}

TEST(EventSystem, ClickCountGrowsForQuickPressesOnOneNode) {
    FakeTree t;
    t.add("a", no_node, {0, 0, 100, 100}, button_kinds);
    EventSystem es(t);
    int last = 0;
    // The node added first has id 1.
    t.node(1).on = [&](EventKind k, PointerEventData& d) {
        if (k == EventKind::PointerClick) last = d.click_count;
    };
    es.pointer_down(0, {1, 1}, 0, 1.0);
    es.pointer_up(0, {1, 1});
    // Pressed 0.2 s after the first press, close enough to count as the second click. The press at
    // 2.0 comes 0.8 s after that, too late, and the count starts again at 1.
    es.pointer_down(0, {1, 1}, 0, 1.2);
    es.pointer_up(0, {1, 1});
    EXPECT_EQ(last, 2);
    es.pointer_down(0, {1, 1}, 0, 2.0);
    es.pointer_up(0, {1, 1});
    EXPECT_EQ(last, 1);
}

}  // namespace
}  // namespace engine::ui
