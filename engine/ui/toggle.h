#pragma once
// On/off controls, optionally grouped so that one at a time is on.
#include "engine/ui/selectable.h"

namespace engine::ui {

class ToggleGroup;

class Toggle : public Selectable {
public:
    Event<void(bool)> on_value_changed;
    // The mark shown while on (enabled only then).
    Handle<Graphic> graphic;

    bool is_on() const { return on_; }
    // Changes the state; `notify` sends on_value_changed. A group keeps its rule.
    void set_is_on(bool on, bool notify = true);
    ToggleGroup* group() const { return group_.get(); }
    void set_group(ToggleGroup* group);

    bool handles(EventKind kind) const override;
    void on_event(EventKind kind, PointerEventData& data) override;

protected:
    void on_enable() override;
    void on_destroy() override;

private:
    friend class ToggleGroup;
    void apply(bool on, bool notify);
    void show();
    Handle<ToggleGroup> group_;
    bool on_ = false;
};

class ToggleGroup : public Component {
public:
    // Whether clicking the toggle that is on may turn it off (leaving none on).
    bool allow_switch_off = false;

    std::vector<Toggle*> toggles() const;
    std::vector<Toggle*> active_toggles() const;
    bool any_toggles_on() const { return !active_toggles().empty(); }
    void set_all_toggles_off(bool notify = true);

private:
    friend class Toggle;
    void turned_on(Toggle& toggle, bool notify);
    std::vector<Handle<Toggle>> members_;
};

}  // namespace engine::ui
