#pragma once
// The UI of a World: finds the canvases, lays them out, rebuilds and draws
// their graphics through the 2-D overlay, hit-tests them and feeds pointer,
// key, gamepad and text input to the event system. One per World, as a
// service; its frame work is registered in the World's schedule (input after
// the input module, layout after the late updates, drawing before the overlay
// is flushed).
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/input/input.h"
#include "engine/render/overlay_2d.h"
#include "engine/scene/handle.h"
#include "engine/scene/schedule.h"
#include "engine/ui/event_system.h"

namespace engine {
class Object;
class World;
class Component;
}  // namespace engine

namespace engine::ui {

class Canvas;
class Graphic;

// What a focused text field takes: typed text and editing keys.
class TextInputTarget {
public:
    virtual ~TextInputTarget() = default;
    virtual void on_text_input(std::string_view utf8) = 0;
    // Editing keys (Backspace, Delete, Left, Right, Home, End, Return); true when used.
    virtual bool on_edit_key(Key key) = 0;
};

// An input module: turns each frame's input into events of the event system.
// The UI's own pass (pointer, keys, pads) runs while no module is added; the
// last module added runs instead of it. A module's owner removes it before
// the module goes.
class InputModule {
public:
    virtual ~InputModule() = default;
    virtual std::string_view module_name() const = 0;
    virtual void process(const Input& input, EventSystem& events, float unscaled_dt) = 0;
};

class UISystem final : public EventTree {
public:
    explicit UISystem(World& world);
    ~UISystem() override;
    UISystem(const UISystem&) = delete;
    UISystem& operator=(const UISystem&) = delete;

    // The World's UI, made on first use.
    static UISystem& of(World& world);

    World& world() const { return world_; }
    EventSystem& events() { return events_; }

    // Screen size in pixels (the root canvases fill it). Default 1920 x 1080.
    Vector2 screen_size() const { return screen_size_; }
    void set_screen_size(Vector2 pixels) { screen_size_ = pixels; }

    // --- frame work (scheduled; callable directly in tests) ---
    void process_input(const Input& input, float unscaled_dt);
    // Fits the root canvases to the screen, runs the layout groups and places every
    // rectangle: in the parts of the canvases that changed since the last call (see
    // track_layout_changes), or everywhere.
    void update_layout();
    // On (the default), update_layout lays out again only what changed: a canvas seen
    // for the first time, fitted to another screen size or scale, and around every
    // object whose rect transform, text, layout component settings, live components,
    // activation or place in the tree changed (with the layout groups above it, which
    // measure it). The result is the same as laying everything out: a part is laid
    // out again on the next call too until a pass leaves it as it was. Off, every
    // canvas is laid out in full on every call.
    bool track_layout_changes = true;
    // Marks an object's layout as changed for the next update_layout. Rect transforms,
    // texts and the World's tree report their own changes; call this after changing
    // anything else a layout controller of your own reads.
    void layout_changed(const Object& object);
    // Rebuilds changed meshes; with an overlay, submits the batches to it.
    void draw(Overlay2D* overlay);

    // --- hits ---
    // The topmost graphic's object at a screen point, or null.
    Object* hit_object(Vector2 screen);
    // Every object whose graphic takes the hit, topmost first.
    std::vector<Object*> hit_all(Vector2 screen);

    // --- nodes of the event system ---
    NodeId node(const Object& object);
    Object* object(NodeId node) const;

    // --- input modules ---
    void add_input_module(InputModule& module);
    void remove_input_module(const InputModule& module);
    // The module that runs now; null while the UI's own pass does.
    InputModule* current_input_module() const;
    // Its name, "standard" for the UI's own pass.
    std::string_view input_module_name() const;

    // --- text focus ---
    void set_text_target(Component* owner, TextInputTarget* target);
    void clear_text_target(const Component* owner);
    TextInputTarget* text_target() const;

    // Time the UI has seen, seconds (click counting, caret blinking).
    double time() const { return time_; }

    // EventTree
    NodeId hit_test(Vector2 screen) override;
    NodeId parent(NodeId node) const override;
    bool alive(NodeId node) const override;
    bool handles(NodeId node, EventKind kind) const override;
    void deliver(NodeId node, EventKind kind, PointerEventData& data) override;

    // Repeat of held navigation inputs, seconds.
    float navigation_repeat_delay = 0.5f;
    float navigation_repeat_rate = 0.1f;

    struct DrawItem {
        Graphic* graphic;
        int sort_order;
        std::optional<Rect> clip;  // screen pixels
        float alpha;
        bool blocks_raycasts;
    };
    // Graphics in drawing order (back to front).
    std::vector<DrawItem> draw_order();
    std::vector<Canvas*> root_canvases() const;

private:
    void navigate(const Input& input, float dt);
    void tree_changed(Object& object, Component* component);
    // Bottom-up sizes, then top-down placement, of the subtree at `root`.
    void lay_out(Object& root);

    World& world_;
    EventSystem events_;
    Vector2 screen_size_{1920, 1080};
    double time_ = 0;
    std::vector<SystemId> systems_;
    mutable std::unordered_map<NodeId, Handle<Object>> nodes_;
    Handle<Component> text_owner_;
    TextInputTarget* text_target_ = nullptr;
    std::vector<InputModule*> input_modules_;
    MoveDirection held_direction_ = MoveDirection::None;
    float held_time_ = 0, repeat_timer_ = 0;
    std::vector<Vertex2D> vertices_;
    std::vector<std::uint32_t> indices_;

    // Change tracking of the layout.
    std::vector<Handle<Object>> changed_;      // reported since the last layout
    std::vector<Handle<Component>> settings_;  // layout components whose settings are compared each frame
    std::size_t settings_checked_ = 0;         // size of settings_ after the last clean-up
    std::vector<Handle<Component>> laid_out_;  // root canvases of the last layout
    std::vector<Object*> regions_, scratch_;   // reused per layout
    bool relayout_all_ = false;                // too many changes were reported to keep
};

}  // namespace engine::ui
