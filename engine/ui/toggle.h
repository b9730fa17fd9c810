#pragma once
// On/off controls, optionally grouped so that one at a time is on.
#include "engine/ui/selectable.h"

namespace engine {
template <class T>
class TypeBuilder;
}  // namespace engine

namespace engine::ui {

class ToggleGroup;

class Toggle : public Selectable {
public:
    Event<void(bool)> on_value_changed;
    // The mark shown while on (enabled only then).
    Handle<Graphic> graphic;
    // The group this toggle belongs to (none: on its own).
    Handle<ToggleGroup> group;

    bool is_on() const { return on_; }
    // Changes the state; `notify` sends on_value_changed. A group keeps its rule.
    void set_is_on(bool on, bool notify = true);
    void set_is_on_without_notify(bool on) { set_is_on(on, false); }
    // Joins a group; joining one that already has a toggle on turns this one off.
    void set_group(ToggleGroup* group);

    bool handles(EventKind kind) const override;
    void on_event(EventKind kind, PointerEventData& data) override;
    static void describe(TypeBuilder<Toggle>& t);

protected:
    void on_enable() override;

private:
    friend class ToggleGroup;
    void apply(bool on, bool notify);
    void show();
    bool on_ = false;
};

class ToggleGroup : public Component {
public:
    // Whether clicking the toggle that is on may turn it off (leaving none on).
    bool allow_switch_off = false;

    // The toggles of the World that name this group.
    std::vector<Toggle*> toggles() const;
    std::vector<Toggle*> active_toggles() const;
    bool any_toggles_on() const { return !active_toggles().empty(); }
    void set_all_toggles_off(bool notify = true);
    static void describe(TypeBuilder<ToggleGroup>& t);

private:
    friend class Toggle;
    void turned_on(Toggle& toggle, bool notify);
};

}  // namespace engine::ui
