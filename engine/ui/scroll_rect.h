#pragma once
// A scroll view: content moved inside a viewport by dragging (with an elastic or
// clamped edge and inertia after release) and by the mouse wheel.
#include "engine/events/event.h"
#include "engine/scene/component.h"
#include "engine/ui/event_handler.h"
#include "engine/ui/rect_transform.h"

namespace engine {
template <class T>
class TypeBuilder;
}  // namespace engine

namespace engine::ui {

class ScrollRect : public Component, public EventHandler {
public:
    enum class Movement { Unrestricted, Elastic, Clamped };
    Handle<RectTransform> content;
    Handle<RectTransform> viewport;  // none: the scroll view's own rectangle
    bool horizontal = true;
    bool vertical = true;
    Movement movement = Movement::Elastic;
    float elasticity = 0.1f;  // seconds to spring back
    bool inertia = true;
    float deceleration_rate = 0.135f;       // velocity kept after one second
    float scroll_sensitivity = 40.0f;       // canvas units per wheel notch
    Event<void(Vector2)> on_value_changed;  // the normalized position

    Vector2 velocity() const { return velocity_; }
    void set_velocity(Vector2 v) { velocity_ = v; }
    bool dragging() const { return dragging_; }
    // 0 left/bottom .. 1 right/top; content no larger than the view reads 0.
    Vector2 normalized_position() const;
    void set_normalized_position(Vector2 n);
    void stop_movement() { velocity_ = {}; }

    bool handles(EventKind kind) const override;
    void on_event(EventKind kind, PointerEventData& data) override;
    static void describe(TypeBuilder<ScrollRect>& t);

protected:
    void on_late_update() override;
    void on_disable() override;

private:
    struct Bounds {
        Vector2 min, max;
    };
    RectTransform* view() const;
    Bounds view_bounds() const;     // in the content's parent space
    Bounds content_bounds() const;  // in the content's parent space
    // How far the content must move to sit inside the view (zero when it does).
    Vector2 offset(Vector2 delta = {}) const;
    Vector2 local_pointer(Vector2 screen) const;
    void set_content_position(Vector2 p);

    Vector2 velocity_;
    Vector2 pointer_start_;
    Vector2 content_start_;
    Vector2 previous_position_;
    bool dragging_ = false;
    bool has_previous_ = false;
};

}  // namespace engine::ui
