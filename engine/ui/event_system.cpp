/*
 * Turns raw pointer and navigation input into UI events and delivers them to nodes of the tree.
 * Each pointer has its own record, which carries hover, press and drag state from one call to the
 * next; the selection is shared by all of them. Pointer calls hit-test the position, then search
 * upwards from the hit for the nearest node that handles the event. A press fixes its press and
 * drag targets on the way down, moves may turn it into a drag, and lifting or cancelling ends it
 * through `release`. Handlers can change the tree during delivery, so `send` checks that a node is
 * alive just before each event.
 */
#include "engine/ui/event_system.h"

#include <algorithm>
#include <utility>

namespace engine::ui {

const char* to_string(EventKind kind) {
    // Indexed by the enum's value, so the order must match EventKind. A kind added without a name
    // here would leave a null pointer at the end.
    static constexpr const char* names[event_kind_count] = {
        "PointerEnter", "PointerExit", "PointerDown", "PointerUp", "PointerClick", "InitializePotentialDrag",
        "BeginDrag",    "Drag",        "EndDrag",     "Drop",      "Scroll",       "UpdateSelected",
        "Select",       "Deselect",    "Move",        "Submit",    "Cancel"};
    return names[int(kind)];
}

PointerEventData& EventSystem::state(int pointer) {
    auto [it, fresh] = pointers_.try_emplace(pointer);
    // The id is set once, when the pointer is first seen; the record then stays, which lets click
    // counts span several presses.
    if (fresh) it->second.pointer_id = pointer;
    return it->second;
}

const PointerEventData* EventSystem::pointer(int id) const {
    auto it = pointers_.find(id);
    return it == pointers_.end() ? nullptr : &it->second;
}

NodeId EventSystem::find_handler(NodeId node, EventKind kind) const {
    // The node itself is tried first. Dead nodes are passed over and the climb goes on to their
    // parents.
    for (NodeId n = node; n != no_node; n = tree_.parent(n))
        if (tree_.handles(n, kind) && tree_.alive(n)) return n;
    return no_node;
}

bool EventSystem::send(NodeId node, EventKind kind, PointerEventData& data) {
    if (node == no_node || !tree_.alive(node) || !tree_.handles(node, kind)) return false;
    tree_.deliver(node, kind, data);
    return true;
}

bool EventSystem::is_pointer_over(NodeId node) const {
    // `hovered` holds the hit node and its ancestors, so a panel counts as hovered while the
    // pointer is over a button inside it.
    for (const auto& [id, p] : pointers_)
        if (std::find(p.hovered.begin(), p.hovered.end(), node) != p.hovered.end()) return true;
    return false;
}

// Compares the old and new chains from hit node to root. Moving from a button to a label in the
// same panel sends an exit to the button and an enter to the label; the panel is in both chains
// and gets neither. Passing `no_node` gives an empty chain, so everything hovered is left.
void EventSystem::update_hover(PointerEventData& p, NodeId hit) {
    std::vector<NodeId> chain;
    for (NodeId n = hit; n != no_node; n = tree_.parent(n)) chain.push_back(n);
    // Nodes left: every old node not in the new chain, deepest first.
    const std::vector<NodeId> old = std::exchange(p.hovered, {});
    for (NodeId n : old)
        if (std::find(chain.begin(), chain.end(), n) == chain.end()) send(n, EventKind::PointerExit, p);
    for (NodeId n : chain)
        if (std::find(old.begin(), old.end(), n) == old.end()) send(n, EventKind::PointerEnter, p);
    // Handlers may have changed the tree; keep what is still there.
    for (NodeId n : chain)
        if (tree_.alive(n)) p.hovered.push_back(n);
    p.pointer_enter = hit != no_node && tree_.alive(hit) ? hit : no_node;
}

void EventSystem::pointer_move(int pointer, Vector2 position) {
    PointerEventData& p = state(pointer);
    // Must come before the position is overwritten, or the delta would be zero.
    p.delta = position - p.position;
    p.position = position;
    p.used = false;
    p.pointer_current = tree_.hit_test(position);
    if (p.pressed) process_drag(p);
    // A drag keeps the press target's hover, as the pointer is captured.
    update_hover(p, p.pointer_current);
}

void EventSystem::process_drag(PointerEventData& p) {
    if (p.pointer_drag == no_node || !tree_.alive(p.pointer_drag)) return;
    if (!p.dragging) {
        const Vector2 moved = p.position - p.press_position;
        // A press starts with the threshold on; a handler of InitializePotentialDrag can turn it
        // off in the event data for that press.
        const float t = p.use_drag_threshold ? drag_threshold : 0.0f;
        // Squared lengths avoid a square root. With a threshold of 10, a move of (6, 8) gives 100
        // against 100 and starts the drag.
        if (moved.x * moved.x + moved.y * moved.y < t * t) return;
        // BeginDrag handlers still see `dragging` as false; the first Drag follows in the same
        // call.
        send(p.pointer_drag, EventKind::BeginDrag, p);
        p.dragging = true;
    }
    // Later moves pass here again with `pointer_press` at `no_node`, which `send` ignores. If one
    // node takes both press and drag, it keeps its press and can still be clicked.
    if (p.pointer_press != p.pointer_drag) {
        // A press on a child of a drag area becomes the drag: the child is released and gets no click.
        send(p.pointer_press, EventKind::PointerUp, p);
        p.eligible_for_click = false;
        p.pointer_press = no_node;
        p.raw_pointer_press = no_node;
    }
    send(p.pointer_drag, EventKind::Drag, p);
}

void EventSystem::pointer_down(int pointer, Vector2 position, int button, double time) {
    PointerEventData& p = state(pointer);
    p.delta = position - p.position;
    p.position = position;
    // Other buttons and repeated presses update the position only, so they cannot replace the
    // targets of a press in progress.
    if (button != 0 || p.pressed) return;
    p.button = button;
    p.used = false;
    const NodeId hit = tree_.hit_test(position);
    p.pointer_current = hit;
    // Hover comes first, so a finger that has just landed sends its enter events before the press.
    update_hover(p, hit);

    p.pressed = true;
    p.press_position = position;
    p.eligible_for_click = true;
    p.dragging = false;
    p.use_drag_threshold = true;

    // Pressing anything else drops the selection.
    const NodeId selectable = find_handler(hit, EventKind::Select);
    if (selectable != selected_) set_selected(selectable);

    // The nearest PointerDown handler becomes the press target; a click handler is sought only if
    // there is none. A child that takes only PointerDown inside a clickable parent therefore keeps
    // the parent from being clicked.
    NodeId pressed = find_handler(hit, EventKind::PointerDown);
    if (pressed != no_node) send(pressed, EventKind::PointerDown, p);
    else pressed = find_handler(hit, EventKind::PointerClick);

    // The gap is measured from the previous press on the same target. With a limit of 0.3, presses
    // at 1.0, 1.2 and 1.4 count 1, 2 and 3.
    if (pressed != no_node && pressed == p.last_press && time - p.click_time < multi_click_time) ++p.click_count;
    else p.click_count = 1;
    p.click_time = time;
    p.pointer_press = pressed;
    p.raw_pointer_press = hit;
    p.last_press = pressed;

    p.pointer_drag = find_handler(hit, EventKind::Drag);
    if (p.pointer_drag != no_node) send(p.pointer_drag, EventKind::InitializePotentialDrag, p);
}

// Ends a press in a fixed order: PointerUp, then a click or a drop, then EndDrag. The press and
// drag fields are cleared last, because handlers and the checks in between read them. A cancelled
// press sends neither click nor drop, but its targets still get PointerUp and EndDrag, so they can
// leave their pressed or dragged state.
void EventSystem::release(PointerEventData& p, Release how) {
    const bool allow_click = how == Release::Lifted;
    send(p.pointer_press, EventKind::PointerUp, p);
    const NodeId click_handler = find_handler(p.pointer_current, EventKind::PointerClick);
    // The pointer must be lifted over the node that was pressed; sliding off a button before
    // lifting gives it no click.
    if (allow_click && p.eligible_for_click && p.pointer_press != no_node && p.pointer_press == click_handler) {
        send(p.pointer_press, EventKind::PointerClick, p);
    } else if (allow_click && p.dragging) {
        send(find_handler(p.pointer_current, EventKind::Drop), EventKind::Drop, p);
    }
    if (p.dragging) send(p.pointer_drag, EventKind::EndDrag, p);
    p.pressed = false;
    p.eligible_for_click = false;
    p.dragging = false;
    p.pointer_press = no_node;
    p.raw_pointer_press = no_node;
    p.pointer_drag = no_node;
}

void EventSystem::pointer_up(int pointer, Vector2 position, int button) {
    PointerEventData& p = state(pointer);
    if (button != 0 || !p.pressed) return;
    p.delta = position - p.position;
    p.position = position;
    p.used = false;
    p.pointer_current = tree_.hit_test(position);
    release(p, Release::Lifted);
    // A lifted finger hovers nothing; the mouse hovers what is under it now.
    update_hover(p, pointer == mouse_pointer ? tree_.hit_test(position) : no_node);
}

void EventSystem::pointer_cancel(int pointer) {
    // Looks the pointer up without `state`, so cancelling an unknown pointer creates no record.
    auto it = pointers_.find(pointer);
    if (it == pointers_.end()) return;
    PointerEventData& p = it->second;
    if (p.pressed) release(p, Release::Cancelled);
    update_hover(p, no_node);
}

void EventSystem::scroll(int pointer, Vector2 position, Vector2 delta) {
    PointerEventData& p = state(pointer);
    p.delta = position - p.position;
    p.position = position;
    p.scroll_delta = delta;
    p.used = false;
    p.pointer_current = tree_.hit_test(position);
    update_hover(p, p.pointer_current);
    send(find_handler(p.pointer_current, EventKind::Scroll), EventKind::Scroll, p);
    // Cleared so that later events of this pointer do not carry an old scroll amount.
    p.scroll_delta = {0, 0};
}

void EventSystem::set_selected(NodeId node) {
    // Calls made by Select or Deselect handlers during a change are ignored, which prevents nested
    // changes.
    if (changing_selection_ || node == selected_) return;
    changing_selection_ = true;
    PointerEventData data;
    // The new selection is stored before either event goes out, so both handlers already see it.
    const NodeId old = std::exchange(selected_, node);
    send(old, EventKind::Deselect, data);
    send(node, EventKind::Select, data);
    changing_selection_ = false;
}

void EventSystem::move(MoveDirection direction) {
    if (selected_ == no_node || !tree_.alive(selected_)) {
        // The first navigation input only brings the default into selection.
        if (default_selected_ != no_node && tree_.alive(default_selected_)) set_selected(default_selected_);
        return;
    }
    PointerEventData data;
    data.move_direction = direction;
    send(selected_, EventKind::Move, data);
}

void EventSystem::submit() {
    PointerEventData data;
    // A selected node that has died or does not handle the event gets nothing, as `send` checks
    // both.
    if (selected_ != no_node) send(selected_, EventKind::Submit, data);
}

void EventSystem::cancel() {
    PointerEventData data;
    if (selected_ != no_node) send(selected_, EventKind::Cancel, data);
}

void EventSystem::update() {
    if (selected_ != no_node && !tree_.alive(selected_)) {
        // The node is gone, so the selection is dropped without a Deselect event.
        selected_ = no_node;
        return;
    }
    PointerEventData data;
    send(selected_, EventKind::UpdateSelected, data);
}

}  // namespace engine::ui
