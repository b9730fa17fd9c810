#pragma once
// Pointer, selection and navigation events over an abstract tree of UI nodes.
// Every input is handled at once against the tree as it stands: a handler that
// hides or destroys nodes changes what the next input hits.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/ui/ui_math.h"

namespace engine::ui {

using NodeId = std::uint64_t;  // 0: no node
inline constexpr NodeId no_node = 0;

enum class EventKind {
    PointerEnter,
    PointerExit,
    PointerDown,
    PointerUp,
    PointerClick,
    InitializePotentialDrag,
    BeginDrag,
    Drag,
    EndDrag,
    Drop,
    Scroll,
    UpdateSelected,
    Select,
    Deselect,
    Move,
    Submit,
    Cancel,
};
inline constexpr int event_kind_count = int(EventKind::Cancel) + 1;
const char* to_string(EventKind kind);

enum class MoveDirection { Left, Up, Right, Down, None };

inline constexpr int mouse_pointer = -1;  // touches use their finger index (0 and up)

struct PointerEventData {
    int pointer_id = mouse_pointer;
    int button = 0;    // 0 left (or a touch), 1 right, 2 middle
    Vector2 position;  // screen pixels, y up
    Vector2 delta;     // since the last event of this pointer
    Vector2 press_position;
    Vector2 scroll_delta;                // wheel steps; y > 0 away from the user
    NodeId pointer_current = no_node;    // the node hit by this event
    NodeId pointer_enter = no_node;      // the node under the pointer
    NodeId pointer_press = no_node;      // the node that took the press
    NodeId raw_pointer_press = no_node;  // the node hit by the press
    NodeId pointer_drag = no_node;       // the node that takes drag events
    NodeId last_press = no_node;
    std::vector<NodeId> hovered;  // pointer_enter and its ancestors that were entered
    bool eligible_for_click = false;
    bool dragging = false;
    bool use_drag_threshold = true;  // a drag handler may clear it in InitializePotentialDrag
    bool pressed = false;
    int click_count = 0;
    double click_time = -1;
    MoveDirection move_direction = MoveDirection::None;  // Move events
    bool used = false;                                   // set by a handler that consumed the event
};

// What the event system needs of the UI.
class EventTree {
public:
    virtual ~EventTree() = default;
    // The topmost node that takes hits at a screen point, or no_node.
    virtual NodeId hit_test(Vector2 screen) = 0;
    virtual NodeId parent(NodeId node) const = 0;
    // The node exists and is active with all its ancestors.
    virtual bool alive(NodeId node) const = 0;
    virtual bool handles(NodeId node, EventKind kind) const = 0;
    virtual void deliver(NodeId node, EventKind kind, PointerEventData& data) = 0;
};

class EventSystem {
public:
    explicit EventSystem(EventTree& tree) : tree_(tree) {}

    // Pointer input; time in seconds (for click counting). Only button 0 presses,
    // clicks and drags; other buttons are ignored.
    void pointer_move(int pointer, Vector2 position);
    void pointer_down(int pointer, Vector2 position, int button = 0, double time = 0);
    void pointer_up(int pointer, Vector2 position, int button = 0);
    void scroll(int pointer, Vector2 position, Vector2 delta);
    // A touch that ended without lifting (or a mouse that left the window): release without a click.
    void pointer_cancel(int pointer);

    // Navigation: Move goes to the selected node (selecting the default first when none is).
    void move(MoveDirection direction);
    void submit();
    void cancel();
    // Once a frame: UpdateSelected to the selected node.
    void update();

    NodeId selected() const { return selected_; }
    void set_selected(NodeId node);
    // Selected by the first navigation input while nothing is selected.
    void set_default_selected(NodeId node) { default_selected_ = node; }
    NodeId default_selected() const { return default_selected_; }
    bool changing_selection() const { return changing_selection_; }

    // Screen pixels a pressed pointer moves before a drag begins.
    float drag_threshold = 10.0f;
    // Presses closer together than this (seconds) on the same node count as one multi-click.
    double multi_click_time = 0.3;

    // The first node from `node` up that handles the kind and is alive, or no_node.
    NodeId find_handler(NodeId node, EventKind kind) const;
    // The pointer's state (nullptr when it was never seen).
    const PointerEventData* pointer(int id) const;
    bool is_pointer_over(NodeId node) const;
    EventTree& tree() { return tree_; }

private:
    PointerEventData& state(int pointer);
    void update_hover(PointerEventData& p, NodeId hit);
    void process_drag(PointerEventData& p);
    // A lifted press may click or drop; a cancelled one only ends.
    enum class Release { Lifted, Cancelled };
    void release(PointerEventData& p, Release how);
    bool send(NodeId node, EventKind kind, PointerEventData& data);

    EventTree& tree_;
    std::map<int, PointerEventData> pointers_;
    NodeId selected_ = no_node;
    NodeId default_selected_ = no_node;
    bool changing_selection_ = false;
};

}  // namespace engine::ui
