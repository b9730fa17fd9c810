#pragma once
// An input source that replays a script: events scheduled for given frames.
// Frames count polls from 0, so with one poll per `Input::begin_frame` the
// events of frame n are seen by the n-th frame begun (Input::frame() == n + 1).
//
//   ScriptedInput script;
//   script.at(2).press(Key::Space).at(5).release(Key::Space);
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/input/input_event.h"

namespace engine {

class ScriptedInput final : public InputSource {
public:
    // Following calls schedule at `frame`.
    ScriptedInput& at(std::uint64_t frame) {
        cursor_ = frame;
        return *this;
    }
    // Following calls schedule `frames` later than the current cursor.
    ScriptedInput& after(std::uint64_t frames) { return at(cursor_ + frames); }

    ScriptedInput& event(InputEvent e);
    ScriptedInput& press(Key k) { return event(KeyEvent{k, true}); }
    ScriptedInput& release(Key k) { return event(KeyEvent{k, false}); }
    ScriptedInput& move_mouse(Vector2 position) { return event(MouseMoveEvent{position}); }
    ScriptedInput& press(MouseButton b, Vector2 position) { return event(MouseButtonEvent{b, true, position}); }
    ScriptedInput& release(MouseButton b, Vector2 position) { return event(MouseButtonEvent{b, false, position}); }
    ScriptedInput& wheel(Vector2 notches) { return event(MouseWheelEvent{notches}); }
    ScriptedInput& touch_down(std::int64_t finger, Vector2 position) {
        return event(TouchEvent{finger, TouchAction::Down, position});
    }
    ScriptedInput& touch_move(std::int64_t finger, Vector2 position) {
        return event(TouchEvent{finger, TouchAction::Move, position});
    }
    ScriptedInput& touch_up(std::int64_t finger, Vector2 position) {
        return event(TouchEvent{finger, TouchAction::Up, position});
    }
    ScriptedInput& connect_gamepad(int device, std::string name) {
        return event(GamepadConnectedEvent{device, std::move(name)});
    }
    ScriptedInput& disconnect_gamepad(int device) { return event(GamepadDisconnectedEvent{device}); }
    ScriptedInput& press_button(int device, int button) { return event(GamepadButtonEvent{device, button, true}); }
    ScriptedInput& release_button(int device, int button) { return event(GamepadButtonEvent{device, button, false}); }
    ScriptedInput& move_axis(int device, GamepadAxis axis, float value) {
        return event(GamepadAxisEvent{device, axis, value});
    }
    ScriptedInput& type(std::string text) { return event(TextInputEvent{std::move(text)}); }
    ScriptedInput& quit() { return event(QuitEvent{}); }

    // Queues this frame's events and moves on to the next frame.
    void poll(Input& input) override;

    // The frame the next poll plays.
    std::uint64_t frame() const { return frame_; }
    // True once every scheduled event has been played.
    bool finished() const { return script_.empty() || script_.rbegin()->first < frame_; }

private:
    std::map<std::uint64_t, std::vector<InputEvent>> script_;
    std::uint64_t cursor_ = 0;
    std::uint64_t frame_ = 0;
};

}  // namespace engine
