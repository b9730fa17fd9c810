#pragma once
// The input state of one frame: keys, mouse, touches, named axes, gamepads,
// typed text and the quit request. A back-end queues raw events at any time;
// `begin_frame` applies them, so "down" and "up" hold for exactly the frame in
// which the change is first seen. A press and release between two frames
// reports both edges in one frame (and a touch that begins and ends between two
// frames is Began in one frame and Ended in the next), so no press is lost.
// Main thread only.
#include <bitset>
#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/input/input_event.h"

namespace engine {

enum class TouchPhase : std::uint8_t { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int finger_id = 0;  // the smallest id free when the touch began; the mouse is 0 when free
    TouchPhase phase = TouchPhase::Began;
    Vector2 position;         // pixels, origin bottom-left
    Vector2 delta_position;   // since the previous frame
    float delta_time = 0.0f;  // seconds since the previous frame
};

// A named axis combines a digital part (keys and gamepad buttons, smoothed) and
// an analog part (a gamepad axis with a dead zone); it reads whichever is
// larger in size. Several connected pads: the largest deflection wins.
struct AxisSettings {
    Key negative = Key::None;
    Key positive = Key::None;
    Key alt_negative = Key::None;
    Key alt_positive = Key::None;
    int gamepad_negative = -1;  // gamepad_button::*, -1 none
    int gamepad_positive = -1;
    std::optional<GamepadAxis> gamepad_axis;
    float sensitivity = 3.0f;    // units per second towards a held direction
    float gravity = 3.0f;        // units per second back to 0 when released
    float dead = 0.001f;         // smoothed values smaller than this read 0
    bool snap = true;            // reversing jumps to 0 first
    float gamepad_dead = 0.19f;  // stick deflections below this read 0; the rest is rescaled to 0..1
};

class Input {
public:
    // Starts with "Horizontal" (Left/Right, A/D, d-pad, left stick x) and
    // "Vertical" (Down/Up, S/W, d-pad, left stick y).
    Input();

    // --- Feeding (back-ends) ---
    void queue(InputEvent event);
    // Applies the queued events; `dt` is the unscaled time since the previous frame.
    void begin_frame(float dt);
    // Polls `source` and begins the frame.
    void begin_frame(InputSource& source, float dt);
    // Frames begun so far.
    std::uint64_t frame() const { return frame_; }

    // --- Keys ---
    bool key(Key k) const { return keys_.held.test(index(k)); }
    bool key_down(Key k) const { return keys_.down.test(index(k)); }
    bool key_up(Key k) const { return keys_.up.test(index(k)); }
    // Any key, mouse button or gamepad button held / gone down this frame.
    bool any_key() const;
    bool any_key_down() const;

    // --- Mouse ---
    Vector2 mouse_position() const { return mouse_position_; }
    Vector2 mouse_delta() const { return mouse_delta_; }
    Vector2 mouse_wheel() const { return wheel_; }  // notches this frame
    bool mouse_button(MouseButton b) const { return mouse_.held.test(index(b)); }
    bool mouse_button_down(MouseButton b) const { return mouse_.down.test(index(b)); }
    bool mouse_button_up(MouseButton b) const { return mouse_.up.test(index(b)); }

    // --- Touches ---
    // The left mouse button (when not itself made from a touch) acts as a finger.
    void set_mouse_as_touch(bool on) { mouse_as_touch_ = on; }
    std::span<const Touch> touches() const { return touch_view_; }
    int touch_count() const { return static_cast<int>(touch_view_.size()); }
    const Touch* find_touch(int finger_id) const;

    // --- Axes ---
    void define_axis(const std::string& name, const AxisSettings& settings);
    bool has_axis(std::string_view name) const;
    // Smoothed value in [-1, 1]; exactly 0 at rest. An unknown name logs an error and reads 0.
    float axis(std::string_view name) const;
    // Without smoothing: -1, 0 or 1 from keys, the dead-zoned stick otherwise.
    float axis_raw(std::string_view name) const;

    // --- Gamepads ---
    // One entry per pad slot, in connection order; a slot whose pad was
    // unplugged reads "" until another pad takes it.
    std::vector<std::string> gamepad_names() const;
    int connected_gamepads() const;
    // `pad` is a slot index.
    bool gamepad_button(int pad, int button) const;
    bool gamepad_button_down(int pad, int button) const;
    bool gamepad_button_up(int pad, int button) const;
    float gamepad_axis(int pad, GamepadAxis axis) const;  // raw, no dead zone
    bool any_gamepad_button(int button) const;
    bool any_gamepad_button_down(int button) const;
    bool any_gamepad_button_up(int button) const;

    // --- Text and quit ---
    // UTF-8 text typed this frame.
    const std::string& text() const { return text_; }
    // Set by a quit event (window closed, system quit) until cleared.
    bool quit_requested() const { return quit_requested_; }
    void clear_quit_request() { quit_requested_ = false; }
    // The window lost the focus during this frame's events.
    bool focus_lost() const { return focus_lost_; }
    // The last application pause change of this frame's events (true: sent to the
    // background), if any.
    std::optional<bool> pause_change() const { return pause_change_; }

private:
    template <std::size_t N>
    struct Buttons {
        std::bitset<N> held, down, up;
        void begin_frame() {
            down.reset();
            up.reset();
        }
        void set(std::size_t i, bool pressed);
        void release_all();
    };
    using KeyButtons = Buttons<static_cast<std::size_t>(Key::Count)>;
    using MouseButtons = Buttons<static_cast<std::size_t>(MouseButton::Count)>;
    using PadButtons = Buttons<gamepad_button::Count>;

    struct Pad {
        int device = -1;  // -1: free slot
        std::string name;
        PadButtons buttons;
        float axes[static_cast<std::size_t>(GamepadAxis::Count)] = {};
    };

    struct TouchRecord {
        std::int64_t finger = 0;
        Touch touch;
        Vector2 frame_start;
        bool end_pending = false;  // began and ended between two frames
        TouchPhase pending_phase = TouchPhase::Ended;
        bool live() const;
    };

    struct Axis {
        AxisSettings settings;
        float value = 0.0f;
        float out = 0.0f;
        float raw = 0.0f;
    };

    static std::size_t index(Key k) { return static_cast<std::size_t>(k); }
    static std::size_t index(MouseButton b) { return static_cast<std::size_t>(b); }

    void apply(const InputEvent& event);
    void apply_touch(std::int64_t finger, TouchAction action, Vector2 position);
    void apply_key(Key k, bool pressed) { keys_.set(index(k), pressed); }
    Pad* pad_by_device(int device);
    const Pad* pad_at(int pad) const;
    void set_pad_button(Pad& pad, int button, bool pressed) {
        pad.buttons.set(static_cast<std::size_t>(button), pressed);
    }
    void begin_touches(float dt);
    void end_touches(float dt);
    void update_axes(float dt);
    void release_all();
    const Axis* find_axis(std::string_view name) const;

    std::vector<InputEvent> queued_;
    std::uint64_t frame_ = 0;
    KeyButtons keys_;
    MouseButtons mouse_;
    Vector2 mouse_position_, mouse_delta_, mouse_frame_start_, wheel_;
    bool mouse_as_touch_ = true;
    std::vector<TouchRecord> touches_;
    std::vector<Touch> touch_view_;
    std::vector<Pad> pads_;
    std::map<std::string, Axis, std::less<>> axes_;
    std::string text_;
    bool quit_requested_ = false;
    bool focus_lost_ = false;
    std::optional<bool> pause_change_;
    bool app_paused_ = false;
    mutable std::set<std::string, std::less<>> unknown_axes_;  // reported once each
};

}  // namespace engine
