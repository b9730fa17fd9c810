#pragma once
// Device-independent names of keys, mouse buttons and gamepad controls.
#include <cstdint>
#include <optional>
#include <string_view>

namespace engine {

enum class Key : std::uint16_t {
    None,
    A,
    B,
    C,
    D,
    E,
    F,
    G,
    H,
    I,
    J,
    K,
    L,
    M,
    N,
    O,
    P,
    Q,
    R,
    S,
    T,
    U,
    V,
    W,
    X,
    Y,
    Z,
    Num0,
    Num1,
    Num2,
    Num3,
    Num4,
    Num5,
    Num6,
    Num7,
    Num8,
    Num9,
    Keypad0,
    Keypad1,
    Keypad2,
    Keypad3,
    Keypad4,
    Keypad5,
    Keypad6,
    Keypad7,
    Keypad8,
    Keypad9,
    KeypadEnter,
    KeypadPlus,
    KeypadMinus,
    KeypadMultiply,
    KeypadDivide,
    KeypadPeriod,
    F1,
    F2,
    F3,
    F4,
    F5,
    F6,
    F7,
    F8,
    F9,
    F10,
    F11,
    F12,
    Space,
    Return,
    Escape,
    Backspace,
    Tab,
    Delete,
    Insert,
    Home,
    End,
    PageUp,
    PageDown,
    Left,
    Right,
    Up,
    Down,
    LeftShift,
    RightShift,
    LeftCtrl,
    RightCtrl,
    LeftAlt,
    RightAlt,
    LeftSuper,
    RightSuper,
    CapsLock,
    Minus,
    Equals,
    LeftBracket,
    RightBracket,
    Backslash,
    Semicolon,
    Quote,
    Backquote,
    Comma,
    Period,
    Slash,
    Back,  // the Android back key
    Menu,
    Count
};

// "A", "Num1", "Space", "Left", "Escape", ...; "None" for None.
std::string_view to_string(Key key);
std::optional<Key> key_from_string(std::string_view name);

enum class MouseButton : std::uint8_t { Left, Right, Middle, X1, X2, Count };

// Gamepad buttons by number, as the game addresses them ("button 9 of any gamepad").
// Triggers count as buttons while pressed past half way.
namespace gamepad_button {
inline constexpr int A = 0;
inline constexpr int B = 1;
inline constexpr int X = 2;
inline constexpr int Y = 3;
inline constexpr int LeftShoulder = 4;
inline constexpr int RightShoulder = 5;
inline constexpr int LeftTrigger = 6;
inline constexpr int RightTrigger = 7;
inline constexpr int Back = 8;
inline constexpr int Start = 9;
inline constexpr int LeftStick = 10;
inline constexpr int RightStick = 11;
inline constexpr int Guide = 12;
inline constexpr int DpadUp = 13;
inline constexpr int DpadDown = 14;
inline constexpr int DpadLeft = 15;
inline constexpr int DpadRight = 16;
inline constexpr int Count = 17;
}  // namespace gamepad_button

// Analog controls; sticks in [-1, 1] with +y up, triggers in [0, 1].
enum class GamepadAxis : std::uint8_t { LeftX, LeftY, RightX, RightY, LeftTrigger, RightTrigger, Count };

}  // namespace engine
