#pragma once
// The raw input a back-end hands to `Input::queue`. Screen positions are in
// pixels with the origin at the bottom-left corner of the window and y up.
#include <cstdint>
#include <string>
#include <variant>

#include "engine/input/keys.h"
#include "engine/math/vector.h"

namespace engine {

struct KeyEvent {
    Key key = Key::None;
    bool pressed = false;  // key repeats are not events
};

struct MouseButtonEvent {
    MouseButton button = MouseButton::Left;
    bool pressed = false;
    Vector2 position;
    bool from_touch = false;  // synthesised by the system from a touch: not emulated as a touch again
};

struct MouseMoveEvent {
    Vector2 position;
    bool from_touch = false;
};

struct MouseWheelEvent {
    Vector2 delta;  // notches; +x right, +y away from the user
};

enum class TouchAction : std::uint8_t { Down, Move, Up, Cancel };

struct TouchEvent {
    std::int64_t finger = 0;  // the device's finger id, any value; Input assigns small ids
    TouchAction action = TouchAction::Down;
    Vector2 position;
};

struct GamepadConnectedEvent {
    int device = 0;  // stays the same while the pad is connected
    std::string name;
};

struct GamepadDisconnectedEvent {
    int device = 0;
};

struct GamepadButtonEvent {
    int device = 0;
    int button = 0;  // gamepad_button::*
    bool pressed = false;
};

struct GamepadAxisEvent {
    int device = 0;
    GamepadAxis axis = GamepadAxis::LeftX;
    float value = 0.0f;  // sticks -1..1 with +y up, triggers 0..1
};

struct TextInputEvent {
    std::string text;  // UTF-8
};

// The window lost the keyboard focus: everything held counts as released.
struct FocusLostEvent {};

// The application went to the background (a minimised window) or came back to the
// foreground: the game pauses and saves as a device's app does when it is sent away.
struct AppPauseEvent {
    bool paused = true;
};

struct QuitEvent {};

using InputEvent = std::variant<KeyEvent, MouseButtonEvent, MouseMoveEvent, MouseWheelEvent, TouchEvent,
                                GamepadConnectedEvent, GamepadDisconnectedEvent, GamepadButtonEvent, GamepadAxisEvent,
                                TextInputEvent, FocusLostEvent, AppPauseEvent, QuitEvent>;

// Produces input events; the input phase polls it once per frame before
// `Input::begin_frame`.
class InputSource {
public:
    virtual ~InputSource() = default;
    virtual void poll(class Input& input) = 0;
};

}  // namespace engine
