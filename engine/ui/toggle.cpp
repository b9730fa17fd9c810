/*
 * Keeps a toggle's state, its mark and its group in agreement. Clicks and submits go through
 * set_is_on, which enforces the group's rule, and then apply, which stores the state, updates the
 * mark and has the group switch the others off. The group holds no list; it searches the world for
 * toggles that name it.
 */
#include "engine/ui/toggle.h"

#include "engine/scene/world.h"

namespace engine::ui {

void Toggle::on_enable() {
    Selectable::on_enable();
    show();
}

void Toggle::show() {
    if (Graphic* g = graphic.get()) g->set_enabled(on_);
}

void Toggle::set_group(ToggleGroup* g) {
    group = Handle<ToggleGroup>(g);
    if (!g || !on_) return;
    // The group is already assigned, so this toggle is in the list itself and has to be skipped.
    for (Toggle* t : g->active_toggles())
        if (t != this) {
            apply(false, false);
            return;
        }
}

void Toggle::set_is_on(bool on, bool notify) {
    if (ToggleGroup* g = group.get(); g && !on && on_ && !g->allow_switch_off && g->active_toggles().size() <= 1)
        return;
    apply(on, notify);
}

void Toggle::apply(bool on, bool notify) {
    if (on == on_) return;
    // Stored before the group is told, so listeners of the other toggles already see this one on;
    // its own event comes last.
    on_ = on;
    show();
    if (on)
        if (ToggleGroup* g = group.get()) g->turned_on(*this, notify);
    if (notify) on_value_changed.invoke(on_);
}

bool Toggle::handles(EventKind kind) const {
    return kind == EventKind::PointerClick || kind == EventKind::Submit || Selectable::handles(kind);
}

void Toggle::on_event(EventKind kind, PointerEventData& data) {
    if (kind == EventKind::PointerClick || kind == EventKind::Submit) {
        if (is_active_and_enabled() && is_interactable()) set_is_on(!on_);
        return;
    }
    Selectable::on_event(kind, data);
}

std::vector<Toggle*> ToggleGroup::toggles() const {
    std::vector<Toggle*> out;
    for (Toggle* t : world().find_components<Toggle>(true))
        if (t->group.get() == this) out.push_back(t);
    return out;
}

std::vector<Toggle*> ToggleGroup::active_toggles() const {
    std::vector<Toggle*> out;
    for (Toggle* t : toggles())
        if (t->is_on()) out.push_back(t);
    return out;
}

void ToggleGroup::set_all_toggles_off(bool notify) {
    // Calls apply directly, so the last toggle goes off even when allow_switch_off is false.
    for (Toggle* t : toggles()) t->apply(false, notify);
}

void ToggleGroup::turned_on(Toggle& toggle, bool notify) {
    for (Toggle* t : toggles())
        if (t != &toggle) t->apply(false, notify);
}

}  // namespace engine::ui
