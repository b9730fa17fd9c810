/*
 * Translates SDL2 events into the engine's own input events and queues them on an Input. On each
 * poll an event passes through up to three stages: the optional filter, which may swallow it, then
 * handle, which queues what it recognises, then the optional other handler, which receives
 * whatever handle reports as not consumed. The small helpers above the class code turn SDL's
 * buttons, axes and window coordinates into engine terms. The controller map is shared state: the
 * device-added and device-removed events keep it up to date, and the destructor closes what is
 * left.
 */
#include "engine/input/sdl_input.h"

#include <SDL.h>

#include <algorithm>
#include <optional>
#include <string>
#include <utility>

#include "engine/base/log.h"
#include "engine/input/input.h"

namespace engine {
namespace {

// Window height for turning SDL's top-left origin into our bottom-left one.
float window_height(Uint32 window_id) {
    // The lookup gives null when no window has this id, for example when the window is already
    // gone. The height then counts as 0, so window_point returns the negated y. SDL_GetWindowSize
    // uses the same units as SDL's mouse events, which on high-DPI displays can differ from
    // drawable pixels.
    SDL_Window* window = SDL_GetWindowFromID(window_id);
    if (!window) return 0.0f;
    int w = 0, h = 0;
    SDL_GetWindowSize(window, &w, &h);
    return static_cast<float>(h);
}

Vector2 window_point(Uint32 window_id, int x, int y) {
    // Only y is mirrored: in a window 600 high, SDL's y of 100 becomes 500.
    return {static_cast<float>(x), window_height(window_id) - static_cast<float>(y)};
}

// Buttons beyond these five give nullopt, which handle consumes without queueing an event.
std::optional<MouseButton> mouse_button(Uint8 button) {
    switch (button) {
        case SDL_BUTTON_LEFT: return MouseButton::Left;
        case SDL_BUTTON_RIGHT: return MouseButton::Right;
        case SDL_BUTTON_MIDDLE: return MouseButton::Middle;
        case SDL_BUTTON_X1: return MouseButton::X1;
        case SDL_BUTTON_X2: return MouseButton::X2;
        default: return std::nullopt;
    }
}

// Returns -1 for a button with no engine counterpart; handle tests for a value of at least 0
// before queueing, so the mapped constants must not be negative.
int pad_button(Uint8 button) {
    switch (button) {
        case SDL_CONTROLLER_BUTTON_A: return gamepad_button::A;
        case SDL_CONTROLLER_BUTTON_B: return gamepad_button::B;
        case SDL_CONTROLLER_BUTTON_X: return gamepad_button::X;
        case SDL_CONTROLLER_BUTTON_Y: return gamepad_button::Y;
        case SDL_CONTROLLER_BUTTON_LEFTSHOULDER: return gamepad_button::LeftShoulder;
        case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER: return gamepad_button::RightShoulder;
        case SDL_CONTROLLER_BUTTON_BACK: return gamepad_button::Back;
        case SDL_CONTROLLER_BUTTON_START: return gamepad_button::Start;
        case SDL_CONTROLLER_BUTTON_LEFTSTICK: return gamepad_button::LeftStick;
        case SDL_CONTROLLER_BUTTON_RIGHTSTICK: return gamepad_button::RightStick;
        case SDL_CONTROLLER_BUTTON_GUIDE: return gamepad_button::Guide;
        case SDL_CONTROLLER_BUTTON_DPAD_UP: return gamepad_button::DpadUp;
        case SDL_CONTROLLER_BUTTON_DPAD_DOWN: return gamepad_button::DpadDown;
        case SDL_CONTROLLER_BUTTON_DPAD_LEFT: return gamepad_button::DpadLeft;
        case SDL_CONTROLLER_BUTTON_DPAD_RIGHT: return gamepad_button::DpadRight;
        default: return -1;
    }
}

std::optional<std::pair<GamepadAxis, float>> pad_axis(Uint8 axis, Sint16 raw) {
    // Sint16 reaches one step further down than up: 32767 gives exactly 1, but -32768 gives about
    // -1.00003, which the max pulls back to -1. The clamp comes before the sign flip below, so a
    // stick pushed fully up (-32768) ends as exactly +1.
    float v = std::max(-1.0f, static_cast<float>(raw) / 32767.0f);
    switch (axis) {
        case SDL_CONTROLLER_AXIS_LEFTX: return std::pair{GamepadAxis::LeftX, v};
        case SDL_CONTROLLER_AXIS_LEFTY: return std::pair{GamepadAxis::LeftY, -v};  // SDL's y grows downwards
        case SDL_CONTROLLER_AXIS_RIGHTX: return std::pair{GamepadAxis::RightX, v};
        case SDL_CONTROLLER_AXIS_RIGHTY: return std::pair{GamepadAxis::RightY, -v};
        // Triggers rest at 0 and go up to 32767 in SDL, so their range here is 0 to 1 and a
        // negative reading counts as released.
        case SDL_CONTROLLER_AXIS_TRIGGERLEFT: return std::pair{GamepadAxis::LeftTrigger, std::max(0.0f, v)};
        case SDL_CONTROLLER_AXIS_TRIGGERRIGHT: return std::pair{GamepadAxis::RightTrigger, std::max(0.0f, v)};
        default: return std::nullopt;
    }
}

}  // namespace

// The ranges are mapped by offset: SDLK_c lies 2 after SDLK_a and so becomes Key::A + 2. This
// works only while the letters, digits, F1 to F12 and Keypad1 to Keypad9 each stay consecutive and
// in this order in the Key enum; inserting an enumerator inside a run would shift every key after
// it.
Key key_from_sdl(int code) {
    if (code >= SDLK_a && code <= SDLK_z) return static_cast<Key>(static_cast<int>(Key::A) + (code - SDLK_a));
    if (code >= SDLK_0 && code <= SDLK_9) return static_cast<Key>(static_cast<int>(Key::Num0) + (code - SDLK_0));
    if (code >= SDLK_F1 && code <= SDLK_F12) return static_cast<Key>(static_cast<int>(Key::F1) + (code - SDLK_F1));
    if (code >= SDLK_KP_1 && code <= SDLK_KP_9)
        return static_cast<Key>(static_cast<int>(Key::Keypad1) + (code - SDLK_KP_1));
    // Keypad 0 needs its own case because SDL numbers it after keypad 9, not before keypad 1.
    switch (code) {
        case SDLK_KP_0: return Key::Keypad0;
        case SDLK_KP_ENTER: return Key::KeypadEnter;
        case SDLK_KP_PLUS: return Key::KeypadPlus;
        case SDLK_KP_MINUS: return Key::KeypadMinus;
        case SDLK_KP_MULTIPLY: return Key::KeypadMultiply;
        case SDLK_KP_DIVIDE: return Key::KeypadDivide;
        case SDLK_KP_PERIOD: return Key::KeypadPeriod;
        case SDLK_SPACE: return Key::Space;
        case SDLK_RETURN: return Key::Return;
        case SDLK_ESCAPE: return Key::Escape;
        case SDLK_BACKSPACE: return Key::Backspace;
        case SDLK_TAB: return Key::Tab;
        case SDLK_DELETE: return Key::Delete;
        case SDLK_INSERT: return Key::Insert;
        case SDLK_HOME: return Key::Home;
        case SDLK_END: return Key::End;
        case SDLK_PAGEUP: return Key::PageUp;
        case SDLK_PAGEDOWN: return Key::PageDown;
        case SDLK_LEFT: return Key::Left;
        case SDLK_RIGHT: return Key::Right;
        case SDLK_UP: return Key::Up;
        case SDLK_DOWN: return Key::Down;
        case SDLK_LSHIFT: return Key::LeftShift;
        case SDLK_RSHIFT: return Key::RightShift;
        case SDLK_LCTRL: return Key::LeftCtrl;
        case SDLK_RCTRL: return Key::RightCtrl;
        case SDLK_LALT: return Key::LeftAlt;
        case SDLK_RALT: return Key::RightAlt;
        case SDLK_LGUI: return Key::LeftSuper;
        case SDLK_RGUI: return Key::RightSuper;
        case SDLK_CAPSLOCK: return Key::CapsLock;
        case SDLK_MINUS: return Key::Minus;
        case SDLK_EQUALS: return Key::Equals;
        case SDLK_LEFTBRACKET: return Key::LeftBracket;
        case SDLK_RIGHTBRACKET: return Key::RightBracket;
        case SDLK_BACKSLASH: return Key::Backslash;
        case SDLK_SEMICOLON: return Key::Semicolon;
        case SDLK_QUOTE: return Key::Quote;
        case SDLK_BACKQUOTE: return Key::Backquote;
        case SDLK_COMMA: return Key::Comma;
        case SDLK_PERIOD: return Key::Period;
        case SDLK_SLASH: return Key::Slash;
        case SDLK_AC_BACK: return Key::Back;
        case SDLK_MENU: return Key::Menu;
        default: return Key::None;
    }
}

SdlInput::SdlInput() {
    // The subsystem is started only if nobody has done so yet, and the flag records that this
    // object must shut it down. A failure is only logged: keyboard, mouse and touch go on working
    // without controllers.
    if (SDL_WasInit(SDL_INIT_GAMECONTROLLER) == 0) {
        if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0) {
            owns_subsystem_ = true;
        } else {
            log::warning(std::string("[Input] No game controllers: ") + SDL_GetError());
        }
    }
    // Pads already plugged in arrive as device-added events on the first poll.
}

SdlInput::~SdlInput() {
    // Controllers are closed before the subsystem quits, since their handles belong to it and must
    // not be used afterwards.
    for (auto& [id, controller] : controllers_) SDL_GameControllerClose(controller);
    if (owns_subsystem_) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

// Text input is a global SDL switch, which is why this needs no object state; while it is on, SDL
// sends the SDL_TEXTINPUT events that handle turns into TextInputEvent.
void SdlInput::start_text_input() { SDL_StartTextInput(); }

void SdlInput::stop_text_input() { SDL_StopTextInput(); }

void SdlInput::poll(Input& input) {
    SDL_Event event;
    // Loops until SDL's queue is empty, so one call may queue many events, in the order SDL
    // delivered them.
    while (SDL_PollEvent(&event)) {
        // A filtered event skips both handle and other_, so a filter that takes a key-down but
        // lets the key-up through leaves the game with a release that had no press.
        if (filter_ && filter_(event)) continue;
        if (!handle(event, input) && other_) other_(event);
    }
}

// The result says whether the event is used up, not whether something was queued: an unmapped key
// returns true with nothing queued, while focus loss queues an event and still returns false so
// that other_ sees it too.
bool SdlInput::handle(const SDL_Event& e, Input& input) {
    switch (e.type) {
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            // Auto-repeat while a key is held is consumed here, so a held key yields one press and
            // one release. Text still repeats, because it arrives separately as SDL_TEXTINPUT.
            if (e.key.repeat) return true;
            Key key = key_from_sdl(e.key.keysym.sym);
            if (key != Key::None) input.queue(KeyEvent{key, e.type == SDL_KEYDOWN});
            return true;
        }
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            // SDL can synthesise mouse events from touches and marks them with SDL_TOUCH_MOUSEID.
            // The last field passes that mark on, so a receiver can tell a finger from a real
            // mouse and avoid counting it twice.
            if (auto b = mouse_button(e.button.button))
                input.queue(MouseButtonEvent{*b, e.type == SDL_MOUSEBUTTONDOWN,
                                             window_point(e.button.windowID, e.button.x, e.button.y),
                                             e.button.which == SDL_TOUCH_MOUSEID});
            return true;
        }
        case SDL_MOUSEMOTION:
            input.queue(MouseMoveEvent{window_point(e.motion.windowID, e.motion.x, e.motion.y),
                                       e.motion.which == SDL_TOUCH_MOUSEID});
            return true;
        case SDL_MOUSEWHEEL: {
            // With flipped ("natural") scrolling SDL reports the opposite sign; multiplying by -1
            // restores the usual direction. The precise values keep the fractions of a notch that
            // touchpads and fine wheels send.
            float flip = e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
            input.queue(MouseWheelEvent{{e.wheel.preciseX * flip, e.wheel.preciseY * flip}});
            return true;
        }
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            // Without a window the size stays 1 by 1, so the position remains a 0..1 fraction with
            // y measured from the bottom. With a window 800 high, a finger at y 0.25 lands at 0.75
            // * 800 = 600.
            SDL_Window* window = SDL_GetWindowFromID(e.tfinger.windowID);
            int w = 1, h = 1;
            if (window) SDL_GetWindowSize(window, &w, &h);
            TouchAction action = e.type == SDL_FINGERDOWN ? TouchAction::Down
                                 : e.type == SDL_FINGERUP ? TouchAction::Up
                                                          : TouchAction::Move;
            // Finger coordinates are 0..1 across the window, from the top.
            input.queue(
                TouchEvent{static_cast<std::int64_t>(e.tfinger.fingerId),
                           action,
                           {e.tfinger.x * static_cast<float>(w), (1.0f - e.tfinger.y) * static_cast<float>(h)}});
            return true;
        }
        case SDL_CONTROLLERDEVICEADDED: {
            // For an added device, which is a device index that can change as pads come and go; in
            // the other controller events it is the instance id. The index is therefore used only
            // to open the pad.
            SDL_GameController* controller = SDL_GameControllerOpen(e.cdevice.which);
            if (!controller) {
                log::warning(std::string("[Input] Cannot open game controller: ") + SDL_GetError());
                return true;
            }
            // The instance id stays the same while the pad is connected, so it serves as the map
            // key and as the device number in every queued gamepad event.
            int id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(controller));
            if (controllers_.count(id)) {
                SDL_GameControllerClose(controller);  // already open: SDL reports pads present at start-up twice
                return true;
            }
            controllers_[id] = controller;
            // SDL may have no name for the pad and return null, from which a string must not be
            // built.
            const char* name = SDL_GameControllerName(controller);
            input.queue(GamepadConnectedEvent{id, name ? name : ""});
            return true;
        }
        case SDL_CONTROLLERDEVICEREMOVED: {
            auto it = controllers_.find(e.cdevice.which);
            if (it != controllers_.end()) {
                SDL_GameControllerClose(it->second);
                controllers_.erase(it);
            }
            // Queued even when the id is not in the map, so a receiver can see a disconnect for a
            // pad it was never told about.
            input.queue(GamepadDisconnectedEvent{e.cdevice.which});
            return true;
        }
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP: {
            // Buttons that pad_button does not know are consumed silently.
            int button = pad_button(e.cbutton.button);
            if (button >= 0)
                input.queue(GamepadButtonEvent{e.cbutton.which, button, e.type == SDL_CONTROLLERBUTTONDOWN});
            return true;
        }
        case SDL_CONTROLLERAXISMOTION:
            // Each event carries one axis, already scaled and with up as positive; no dead zone is
            // applied here.
            if (auto a = pad_axis(e.caxis.axis, e.caxis.value))
                input.queue(GamepadAxisEvent{e.caxis.which, a->first, a->second});
            return true;
        case SDL_TEXTINPUT: input.queue(TextInputEvent{e.text.text}); return true;
        case SDL_WINDOWEVENT:
            if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) input.queue(FocusLostEvent{});
            // A desktop window sent to the task bar is the desktop's "app in the
            // background"; restoring it brings the app back.
            if (e.window.event == SDL_WINDOWEVENT_MINIMIZED) input.queue(AppPauseEvent{true});
            // Returning from the maximised state also raises RESTORED, so a resume can arrive
            // without an earlier pause.
            if (e.window.event == SDL_WINDOWEVENT_RESTORED) input.queue(AppPauseEvent{false});
            return false;  // the window's owner wants these too
        // On mobile systems these two play the part of minimise and restore; both are also passed
        // on to other_.
        case SDL_APP_WILLENTERBACKGROUND: input.queue(AppPauseEvent{true}); return false;
        case SDL_APP_DIDENTERFOREGROUND: input.queue(AppPauseEvent{false}); return false;
        // Quit is queued for the game and also left unconsumed, so the other handler can react to
        // it as well.
        case SDL_QUIT: input.queue(QuitEvent{}); return false;
        default: return false;
    }
}

}  // namespace engine
