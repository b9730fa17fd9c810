/*
 * Converts keys to names and back through one table, so both directions agree.
 */
#include "engine/input/keys.h"

#include <iterator>

namespace engine {
namespace {

// A name's position is its key's value, so the order must follow `Key` exactly. A key inserted in
// the enum needs its name at the same place here.
constexpr std::string_view kKeyNames[] = {
    "None",
    "A",
    "B",
    "C",
    "D",
    "E",
    "F",
    "G",
    "H",
    "I",
    "J",
    "K",
    "L",
    "M",
    "N",
    "O",
    "P",
    "Q",
    "R",
    "S",
    "T",
    "U",
    "V",
    "W",
    "X",
    "Y",
    "Z",
    "Num0",
    "Num1",
    "Num2",
    "Num3",
    "Num4",
    "Num5",
    "Num6",
    "Num7",
    "Num8",
    "Num9",
    "Keypad0",
    "Keypad1",
    "Keypad2",
    "Keypad3",
    "Keypad4",
    "Keypad5",
    "Keypad6",
    "Keypad7",
    "Keypad8",
    "Keypad9",
    "KeypadEnter",
    "KeypadPlus",
    "KeypadMinus",
    "KeypadMultiply",
    "KeypadDivide",
    "KeypadPeriod",
    "F1",
    "F2",
    "F3",
    "F4",
    "F5",
    "F6",
    "F7",
    "F8",
    "F9",
    "F10",
    "F11",
    "F12",
    "Space",
    "Return",
    "Escape",
    "Backspace",
    "Tab",
    "Delete",
    "Insert",
    "Home",
    "End",
    "PageUp",
    "PageDown",
    "Left",
    "Right",
    "Up",
    "Down",
    "LeftShift",
    "RightShift",
    "LeftCtrl",
    "RightCtrl",
    "LeftAlt",
    "RightAlt",
    "LeftSuper",
    "RightSuper",
    "CapsLock",
    "Minus",
    "Equals",
    "LeftBracket",
    "RightBracket",
    "Backslash",
    "Semicolon",
    "Quote",
    "Backquote",
    "Comma",
    "Period",
    "Slash",
    "Back",
    "Menu",
};
// Catches a missing or extra name, but not two swapped ones.
static_assert(std::size(kKeyNames) == static_cast<std::size_t>(Key::Count), "one name per key");

}  // namespace

std::string_view to_string(Key key) {
    auto i = static_cast<std::size_t>(key);
    // `Key::Count` and values beyond it read "None" instead of running past the table.
    return i < std::size(kKeyNames) ? kKeyNames[i] : "None";
}

// The match is exact and case-sensitive: "Space" is found, "space" gives no value. "None" gives
// `Key::None`, which differs from an empty result.
std::optional<Key> key_from_string(std::string_view name) {
    for (std::size_t i = 0; i < std::size(kKeyNames); ++i)
        if (kKeyNames[i] == name) return static_cast<Key>(i);
    return std::nullopt;
}

}  // namespace engine
