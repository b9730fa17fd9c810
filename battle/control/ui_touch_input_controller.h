#pragma once
// The touch controls of the main hero: the on-screen joystick named
// "Joystick" moves it (relative to the camera's yaw, through UIInterface)
// and idles it on release; the HUD board's attack button starts and stops
// its attack; the board's reset (when it is hidden) brings the thumb back,
// idles and stops the hero. Input counts only while the level runs. It lives
// on the in-level scene or HUD; without a joystick it listens to nothing.
#include <optional>

#include "engine/events/event.h"
#include "engine/math/vector.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/ui/rect_transform.h"

namespace engine {
template <class T>
class TypeBuilder;
}

namespace Game {

class VirtualJoystick;

class UITouchIntputController : public engine::Component {
public:
    engine::Handle<VirtualJoystick> joystick;
    engine::Handle<engine::ui::RectTransform> thumb;
    bool isShutingDown = false;
    engine::Vector2 thumbCenter{};

    void OnJoystickMove(engine::Vector2 axis);
    void OnJoystickUp();
    void OnUIAttackButtonDown();
    void OnUIAttackButtonUp();
    void Reset();

    static void describe(engine::TypeBuilder<UITouchIntputController>& t);

protected:
    void on_enable() override;
    void on_start() override;
    void on_destroy() override;
    void on_application_quit() override { isShutingDown = true; }

private:
    // Finds the joystick and subscribes; false when there is none (yet).
    bool Connect();
    void Disconnect();

    bool connected_ = false;
    engine::Subscription move_, up_, attackDown_, attackUp_, reset_;
};

}  // namespace Game
