#pragma once
// A value between a minimum and a maximum, set by pressing or dragging along the
// slider or by arrow keys; a fill rectangle and a handle show it.
#include "engine/ui/selectable.h"

namespace engine {
template <class T>
class TypeBuilder;
}  // namespace engine

namespace engine::ui {

class Slider : public Selectable {
public:
    enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };
    Event<void(float)> on_value_changed;
    Handle<RectTransform> fill_rect;    // stretched from the start to the value
    Handle<RectTransform> handle_rect;  // placed at the value
    Direction direction = Direction::LeftToRight;

    float min_value() const { return min_; }
    float max_value() const { return max_; }
    void set_range(float min, float max);
    void set_min_value(float min) { set_range(min, max_); }
    void set_max_value(float max) { set_range(min_, max); }
    void set_value_without_notify(float v) { set_value(v, false); }
    bool whole_numbers() const { return whole_; }
    void set_whole_numbers(bool on);
    float value() const { return value_; }
    void set_value(float v, bool notify = true);
    // 0..1 between the minimum and the maximum.
    float normalized_value() const;
    void set_normalized_value(float n, bool notify = true);

    bool handles(EventKind kind) const override;
    void on_event(EventKind kind, PointerEventData& data) override;
    static void describe(TypeBuilder<Slider>& t);

protected:
    void on_enable() override;

private:
    int axis() const { return direction == Direction::LeftToRight || direction == Direction::RightToLeft ? 0 : 1; }
    bool reversed() const { return direction == Direction::RightToLeft || direction == Direction::TopToBottom; }
    void set_from_pointer(Vector2 screen);
    void show();
    float min_ = 0, max_ = 1, value_ = 0;
    bool whole_ = false;
};

}  // namespace engine::ui
