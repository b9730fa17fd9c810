#pragma once
// A touch joystick on a UI canvas. Its object's first child is the thumb.
// A press inside the joystick's rectangle, and the drag that follows, put the
// thumb under the pointer, at most Radius canvas units from its first
// position; while the thumb is off centre, OnMove reports the axis (x right,
// y up, length 0..1) every frame. Releasing raises OnTouchUp and brings the
// thumb back. Enabled joysticks can be found by their object's name, as the
// touch controllers look them up ("Joystick").
#include <string_view>

#include "engine/events/event.h"
#include "engine/math/vector.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/ui/event_handler.h"
#include "engine/ui/rect_transform.h"

namespace engine {
template <class T>
class TypeBuilder;
}

namespace Game {

class VirtualJoystick : public engine::Component, public engine::ui::EventHandler {
public:
    float Radius = 80;       // canvas units of thumb travel
    float DeadZone = 0.05f;  // axis lengths below this count as centred

    engine::Event<void(engine::Vector2)> OnMove;
    engine::Event<void()> OnTouchUp;

    // The enabled joystick whose object has this name, or null.
    static VirtualJoystick* Find(std::string_view name);

    // The thumb (the first child), or null.
    engine::ui::RectTransform* Thumb() const;
    engine::Vector2 Axis() const { return axis_; }
    bool Pressed() const { return pressed_; }
    // The thumb back to its first position, the axis to zero (the press stays).
    void ResetThumb();
    // The pointer at a screen position (pixels): the thumb and the axis follow.
    void PointAt(engine::Vector2 screen);
    // The pointer is released.
    void Release();

    bool handles(engine::ui::EventKind kind) const override;
    void on_event(engine::ui::EventKind kind, engine::ui::PointerEventData& data) override;

    static void describe(engine::TypeBuilder<VirtualJoystick>& t);

protected:
    void on_enable() override;
    void on_disable() override;
    void on_update() override;

private:
    engine::Vector2 center_{};  // the thumb's anchored position when enabled
    engine::Vector2 axis_{};
    bool pressed_ = false;
};

}  // namespace Game
