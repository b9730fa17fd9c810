#pragma once
// Controls: selectable base with state tints and arrow-key/gamepad navigation,
// and the button.
#include <vector>

#include "engine/events/event.h"
#include "engine/scene/component.h"
#include "engine/ui/event_handler.h"
#include "engine/ui/graphic.h"
#include "engine/ui/sprite_atlas.h"

namespace engine {
template <class T>
class TypeBuilder;
}  // namespace engine

namespace engine::ui {

class UISystem;

class Selectable : public Component, public EventHandler {
public:
    enum class Transition { None, ColorTint, SpriteSwap };
    enum class Navigation { None, Automatic, Explicit };
    enum class State { Normal, Highlighted, Pressed, Selected, Disabled };
    struct Colors {
        Color normal{1, 1, 1, 1};
        Color highlighted{0.96f, 0.96f, 0.96f, 1};
        Color pressed{0.78f, 0.78f, 0.78f, 1};
        Color selected{0.96f, 0.96f, 0.96f, 1};
        Color disabled{0.78f, 0.78f, 0.78f, 0.5f};
        static void describe(TypeBuilder<Colors>& t);
    };

    Transition transition = Transition::ColorTint;
    Colors colors;
    // Sprites swapped onto the target image by state (none keeps the image's own).
    SpritePtr highlighted_sprite, pressed_sprite, selected_sprite, disabled_sprite;
    Navigation navigation = Navigation::Automatic;
    Handle<Selectable> select_on_up, select_on_down, select_on_left, select_on_right;

    bool interactable() const { return interactable_; }
    void set_interactable(bool on);
    // Interactable and allowed by every alpha group above.
    bool is_interactable() const;
    // The graphic tinted by state (the object's own graphic unless set).
    Graphic* target_graphic() const;
    void set_target_graphic(Graphic* g) { target_ = g; }

    State state() const;
    bool is_pressed() const { return pressed_; }
    bool is_highlighted() const { return hovered_; }
    bool is_selected() const;

    // The selectable that a move in this direction reaches, or null.
    Selectable* find_selectable(MoveDirection direction) const;
    // Makes this the event system's selection.
    void select();
    UISystem& ui() const;

    bool handles(EventKind kind) const override;
    void on_event(EventKind kind, PointerEventData& data) override;
    static void describe(TypeBuilder<Selectable>& t);

protected:
    void on_enable() override { refresh(); }
    void on_disable() override;
    void refresh();

private:
    Handle<Graphic> target_;
    SpritePtr normal_sprite_;
    bool interactable_ = true;
    bool hovered_ = false;
    bool pressed_ = false;
    bool selected_ = false;
};

class Button : public Selectable {
public:
    Event<void()> on_click;
    // Clicks the button as a pointer would (only when interactable).
    void press();

    bool handles(EventKind kind) const override;
    void on_event(EventKind kind, PointerEventData& data) override;
    static void describe(TypeBuilder<Button>& t);
};

}  // namespace engine::ui
