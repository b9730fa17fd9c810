/*
 * Turns pointer, selection and move events into a control's look and into steps from one control
 * to the next. on_event updates the hover, press and selection flags, then refresh() reduces them
 * through state() to one State and puts its colour or sprite on the target graphic. Selecting goes
 * round through the event system: select() only asks for the change, and selected_ follows when a
 * Select or Deselect event arrives.
 */
#include "engine/ui/selectable.h"

#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_system.h"

namespace engine::ui {

void Selectable::set_interactable(bool on) {
    interactable_ = on;
    refresh();
}

bool Selectable::is_interactable() const { return interactable_ && group_state(object()).interactable; }

Graphic* Selectable::target_graphic() const {
    if (Graphic* g = target_.get()) return g;
    return get_component<Graphic>();
}

UISystem& Selectable::ui() const { return UISystem::of(world()); }

bool Selectable::is_selected() const {
    const UISystem* s = world().find_service<UISystem>();
    return s && selected_;
}

// Several flags can be set at once, so the order of the tests ranks them: a selected control held
// under the pointer reads Pressed, and one that is not interactable reads Disabled whatever else
// is set.
Selectable::State Selectable::state() const {
    if (!is_interactable()) return State::Disabled;
    if (pressed_) return State::Pressed;
    if (selected_) return State::Selected;
    if (hovered_) return State::Highlighted;
    return State::Normal;
}

void Selectable::refresh() {
    Graphic* g = target_graphic();
    if (!g) return;
    const State s = state();
    if (transition == Transition::ColorTint) {
        static constexpr Color white{1, 1, 1, 1};
        // Indexed by State, so the order must follow the enum, as in the sprite table below.
        const Color c[] = {colors.normal, colors.highlighted, colors.pressed, colors.selected, colors.disabled};
        g->set_tint(is_active_and_enabled() ? c[int(s)] : white);
    } else if (transition == Transition::SpriteSwap) {
        auto* image = dynamic_cast<Image*>(g);
        if (!image) return;
        // Kept before the first swap, because afterwards the image may hold a state's sprite
        // instead of its own.
        if (!normal_sprite_) normal_sprite_ = image->sprite();
        // Normal's entry is null, so that state gets normal_sprite_ back, as does a state with no
        // sprite assigned.
        const SpritePtr by_state[] = {nullptr, highlighted_sprite, pressed_sprite, selected_sprite, disabled_sprite};
        const SpritePtr& want = by_state[int(s)];
        image->set_sprite(want ? want : normal_sprite_);
    }
}

void Selectable::on_disable() {
    // A control disabled in mid-press must not come back pressed. selected_ stays, since it
    // changes only with Select and Deselect.
    hovered_ = pressed_ = false;
    refresh();
}

void Selectable::select() {
    if (is_active_and_enabled()) ui().events().set_selected(ui().node(object()));
}

bool Selectable::handles(EventKind kind) const {
    switch (kind) {
        case EventKind::PointerEnter:
        case EventKind::PointerExit:
        case EventKind::PointerDown:
        case EventKind::PointerUp:
        case EventKind::Select:
        case EventKind::Deselect:
        case EventKind::Move: return true;
        default: return false;
    }
}

void Selectable::on_event(EventKind kind, PointerEventData& data) {
    switch (kind) {
        case EventKind::PointerEnter: hovered_ = true; break;
        case EventKind::PointerExit: hovered_ = false; break;
        case EventKind::PointerDown:
            // With Navigation::None a press still sets pressed_ but leaves the selection alone.
            if (is_interactable() && navigation != Navigation::None) select();
            pressed_ = is_interactable();
            break;
        case EventKind::PointerUp: pressed_ = false; break;
        case EventKind::Select: selected_ = true; break;
        case EventKind::Deselect: selected_ = false; break;
        case EventKind::Move:
            if (Selectable* next = find_selectable(data.move_direction)) next->select();
            break;
        default: break;
    }
    refresh();
}

Selectable* Selectable::find_selectable(MoveDirection direction) const {
    if (navigation == Navigation::None) return nullptr;
    if (navigation == Navigation::Explicit) {
        // Indexed by MoveDirection in the order left, up, right, down, which dirs below shares.
        // None has no entry and is tested before either table is read.
        const Handle<Selectable>* h[] = {&select_on_left, &select_on_up, &select_on_right, &select_on_down};
        return direction == MoveDirection::None ? nullptr : h[int(direction)]->get();
    }
    const auto* rt = rect_transform_of(object());
    if (!rt) return nullptr;
    const Vector2 from = screen_rect(*rt).center();
    const Vector2 dirs[] = {{-1, 0}, {0, 1}, {1, 0}, {0, -1}};
    if (direction == MoveDirection::None) return nullptr;
    const Vector2 d = dirs[int(direction)];
    Selectable* best = nullptr;
    float best_score = 0;
    for (Selectable* s : world().live_components<Selectable>()) {
        if (s == this || !s->is_active_and_enabled() || !s->is_interactable() || s->navigation == Navigation::None)
            continue;
        const auto* other = rect_transform_of(s->object());
        if (!other) continue;
        const Vector2 v = screen_rect(*other).center() - from;
        const float along = v.x * d.x + v.y * d.y;
        // Drops controls behind or exactly beside this one. It also drops one with the same
        // centre, so the division below never has a zero divisor.
        if (along <= 0) continue;
        // Nearer and straighter wins: the projection over the squared distance.
        const float score = along / v.squared_length();
        // Moving right, a centre at (100, 0) scores 100/10000 = 0.01 and one at (100, 100) scores
        // 100/20000 = 0.005, so the straight one wins. On a tie the first one found stays.
        if (score > best_score) {
            best_score = score;
            best = s;
        }
    }
    return best;
}

void Button::press() {
    if (is_active_and_enabled() && is_interactable()) on_click.invoke();
}

bool Button::handles(EventKind kind) const {
    return kind == EventKind::PointerClick || kind == EventKind::Submit || Selectable::handles(kind);
}

void Button::on_event(EventKind kind, PointerEventData& data) {
    // Both kinds end in press(), which checks the state again, and do not reach the base; the
    // pressed look comes from PointerDown and PointerUp.
    if (kind == EventKind::PointerClick || kind == EventKind::Submit) {
        press();
        return;
    }
    Selectable::on_event(kind, data);
}

}  // namespace engine::ui
