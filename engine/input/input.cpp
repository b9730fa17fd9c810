/*
 * Turns queued raw events into the per-frame state that the query methods read. `begin_frame`
 * clears the last frame's edges, applies the queue in order through `apply`, then derives the
 * mouse delta, the touch view and the axis values from the result. Touch records outlast their end
 * by a frame, and pad slots are reused but not erased, so a slot index keeps its meaning. An event
 * queued after `begin_frame` changes nothing until the next one.
 */
#include "engine/input/input.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/base/log.h"

namespace engine {
namespace {

// The device finger of the mouse when it acts as a touch; no touch device uses it.
constexpr std::int64_t kMouseFinger = std::numeric_limits<std::int64_t>::min();

// Triggers press their button once pulled past this.
constexpr float kTriggerPressed = 0.5f;

// Rescales what lies beyond the dead zone, so the output grows from 0 at its edge instead of
// jumping. With `dead` 0.19, an input of 0.595 gives 0.405 / 0.81 = 0.5, and -0.595 gives -0.5.
float dead_zoned(float v, float dead) {
    float size = std::fabs(v);
    // For inputs within [-1, 1] this also catches a dead zone of 1, which would divide by zero
    // below.
    if (size <= dead) return 0.0f;
    float scaled = std::min(1.0f, (size - dead) / (1.0f - dead));
    return v < 0.0f ? -scaled : scaled;
}

// The value of larger size; `a` on a tie.
float larger(float a, float b) { return std::fabs(b) > std::fabs(a) ? b : a; }

}  // namespace

template <std::size_t N>
void Input::Buttons<N>::set(std::size_t i, bool pressed) {
    // Edges come from changes only, so a repeated state adds none. The range check goes first
    // because `test` throws on a bad index; a negative button number cast to `size_t` is huge and
    // is dropped here too.
    if (i >= N || held.test(i) == pressed) return;
    held.set(i, pressed);
    (pressed ? down : up).set(i);
}

template <std::size_t N>
void Input::Buttons<N>::release_all() {
    // Must precede the reset, since only buttons still held get an up edge. The `|=` keeps
    // releases already seen this frame.
    up |= held;
    held.reset();
}

bool Input::TouchRecord::live() const {
    // A record that has ended, or whose end is pending, takes no more events, so the same finger
    // going down again opens a new record.
    return !end_pending && touch.phase != TouchPhase::Ended && touch.phase != TouchPhase::Canceled;
}

Input::Input() {
    // Settings not listed here (speeds, snap, dead zones) keep the AxisSettings defaults for both
    // axes.
    auto digital_and_stick = [](Key negative, Key positive, Key alt_negative, Key alt_positive, int pad_negative,
                                int pad_positive, GamepadAxis stick) {
        AxisSettings s;
        s.negative = negative;
        s.positive = positive;
        s.alt_negative = alt_negative;
        s.alt_positive = alt_positive;
        s.gamepad_negative = pad_negative;
        s.gamepad_positive = pad_positive;
        s.gamepad_axis = stick;
        return s;
    };
    define_axis("Horizontal", digital_and_stick(Key::Left, Key::Right, Key::A, Key::D, gamepad_button::DpadLeft,
                                                gamepad_button::DpadRight, GamepadAxis::LeftX));
    define_axis("Vertical", digital_and_stick(Key::Down, Key::Up, Key::S, Key::W, gamepad_button::DpadDown,
                                              gamepad_button::DpadUp, GamepadAxis::LeftY));
}

void Input::queue(InputEvent event) { queued_.push_back(std::move(event)); }

void Input::begin_frame(InputSource& source, float dt) {
    // Polling comes first so that what the source queues is applied in this frame, not the next.
    source.poll(*this);
    begin_frame(dt);
}

void Input::begin_frame(float dt) {
    ++frame_;
    keys_.begin_frame();
    mouse_.begin_frame();
    for (Pad& pad : pads_) pad.buttons.begin_frame();
    // Taken before the events, so several moves add up to one delta: x going 10, 15, 12 within a
    // frame gives 2.
    mouse_frame_start_ = mouse_position_;
    wheel_ = {};
    text_.clear();
    focus_lost_ = false;
    pause_change_.reset();
    // Has to run before the events: it drops finished touches and resets the phases that
    // `apply_touch` then builds on.
    begin_touches(dt);

    // Events queued by listeners of this frame wait for the next one.
    std::vector<InputEvent> events;
    events.swap(queued_);
    for (const InputEvent& e : events) apply(e);

    // The steps from here on need the final state of all events. A key pressed and released
    // between two frames is no longer held by now, so it shows as edges but does not move an axis.
    mouse_delta_ = mouse_position_ - mouse_frame_start_;
    end_touches(dt);
    update_axes(dt);
}

void Input::apply(const InputEvent& event) {
    // A `return` inside the visitor ends the handling of this one event only. An event type
    // without a branch compiles and is silently ignored.
    std::visit(
        [this](const auto& e) {
            using E = std::decay_t<decltype(e)>;
            if constexpr (std::is_same_v<E, KeyEvent>) {
                apply_key(e.key, e.pressed);
            } else if constexpr (std::is_same_v<E, MouseButtonEvent>) {
                // Button events carry a position too, so a click without a move before it still
                // lands in the right place and counts in the delta.
                mouse_position_ = e.position;
                mouse_.set(index(e.button), e.pressed);
                if (mouse_as_touch_ && !e.from_touch && e.button == MouseButton::Left)
                    apply_touch(kMouseFinger, e.pressed ? TouchAction::Down : TouchAction::Up, e.position);
            } else if constexpr (std::is_same_v<E, MouseMoveEvent>) {
                mouse_position_ = e.position;
                // While the button is up there is no live mouse touch, so `apply_touch` ignores
                // the move and hovering creates no touch.
                if (mouse_as_touch_ && !e.from_touch) apply_touch(kMouseFinger, TouchAction::Move, e.position);
            } else if constexpr (std::is_same_v<E, MouseWheelEvent>) {
                wheel_ += e.delta;
            } else if constexpr (std::is_same_v<E, TouchEvent>) {
                apply_touch(e.finger, e.action, e.position);
            } else if constexpr (std::is_same_v<E, GamepadConnectedEvent>) {
                // A repeated connect of a known device is ignored and leaves its held buttons
                // alone.
                if (pad_by_device(e.device)) return;
                auto free = std::find_if(pads_.begin(), pads_.end(), [](const Pad& p) { return p.device < 0; });
                Pad& pad = free != pads_.end() ? *free : pads_.emplace_back();
                // A reused slot starts empty, with no buttons, edges or deflections of its former
                // pad.
                pad = Pad{};
                pad.device = e.device;
                pad.name = e.name;
            } else if constexpr (std::is_same_v<E, GamepadDisconnectedEvent>) {
                if (Pad* pad = pad_by_device(e.device)) {
                    // The slot keeps its release edges for this frame, then stays free.
                    pad->buttons.release_all();
                    // `gamepad_axis` does not check whether a slot is free, so a deflection left
                    // here would go on being read.
                    std::fill(std::begin(pad->axes), std::end(pad->axes), 0.0f);
                    pad->device = -1;
                    pad->name.clear();
                }
            } else if constexpr (std::is_same_v<E, GamepadButtonEvent>) {
                if (Pad* pad = pad_by_device(e.device)) set_pad_button(*pad, e.button, e.pressed);
            } else if constexpr (std::is_same_v<E, GamepadAxisEvent>) {
                Pad* pad = pad_by_device(e.device);
                // The check on `axis` guards the array index below.
                if (!pad || e.axis >= GamepadAxis::Count) return;
                pad->axes[static_cast<std::size_t>(e.axis)] = std::clamp(e.value, -1.0f, 1.0f);
                // A trigger also drives a button. `set` ignores an unchanged state, so a pull
                // reported as 0.3, 0.6, 0.9 gives a single down edge, at 0.6.
                if (e.axis == GamepadAxis::LeftTrigger)
                    set_pad_button(*pad, gamepad_button::LeftTrigger, e.value > kTriggerPressed);
                if (e.axis == GamepadAxis::RightTrigger)
                    set_pad_button(*pad, gamepad_button::RightTrigger, e.value > kTriggerPressed);
            } else if constexpr (std::is_same_v<E, TextInputEvent>) {
                text_ += e.text;
            } else if constexpr (std::is_same_v<E, FocusLostEvent>) {
                release_all();
                focus_lost_ = true;
            } else if constexpr (std::is_same_v<E, AppPauseEvent>) {
                // Held keys are released too: the key-up of a key held while the
                // window was away never comes.
                // A restore from a maximised window comes as the same "restored" and
                // must not resume an app that was never paused.
                if (e.paused == app_paused_) return;
                app_paused_ = e.paused;
                if (e.paused) release_all();
                // A pause and a resume within one frame leave false here, though held buttons were
                // still released.
                pause_change_ = e.paused;
            } else if constexpr (std::is_same_v<E, QuitEvent>) {
                quit_requested_ = true;
            }
        },
        event);
}

void Input::release_all() {
    keys_.release_all();
    // Has to come before `mouse_.release_all`, which clears the held bit tested here. The mouse's
    // touch is canceled, not ended; touches of real fingers go on.
    if (mouse_.held.test(index(MouseButton::Left)) && mouse_as_touch_)
        apply_touch(kMouseFinger, TouchAction::Cancel, mouse_position_);
    mouse_.release_all();
    for (Pad& pad : pads_) pad.buttons.release_all();
}

void Input::begin_touches(float dt) {
    // Finished touches have been visible for a frame and go now. Doing this after the loop would
    // also erase the pending ends it is about to report.
    std::erase_if(touches_, [](const TouchRecord& r) {
        return r.touch.phase == TouchPhase::Ended || r.touch.phase == TouchPhase::Canceled;
    });
    for (TouchRecord& r : touches_) {
        r.frame_start = r.touch.position;
        r.touch.delta_time = dt;
        // The second half of a tap that fell between two frames: Began was reported last frame,
        // the end is reported in this one.
        if (r.end_pending) {
            r.end_pending = false;
            r.touch.phase = r.pending_phase;
        } else {
            r.touch.phase = TouchPhase::Stationary;
        }
    }
}

void Input::apply_touch(std::int64_t finger, TouchAction action, Vector2 position) {
    // Matching the finger alone could find a finished record when the device reuses an id within a
    // frame.
    auto it = std::find_if(touches_.begin(), touches_.end(),
                           [finger](const TouchRecord& r) { return r.finger == finger && r.live(); });
    if (it == touches_.end()) {
        if (action != TouchAction::Down) return;  // a move or end of a finger we never saw go down
        // Finished records still count as users of their id, so no two touches of a frame share
        // one. With 0 and 2 taken, the new touch gets 1.
        int id = 0;
        while (std::any_of(touches_.begin(), touches_.end(),
                           [id](const TouchRecord& r) { return r.touch.finger_id == id; }))
            ++id;
        TouchRecord r;
        r.finger = finger;
        r.touch.finger_id = id;
        r.touch.phase = TouchPhase::Began;
        // Both start equal, so the delta covers only movement after the touch: down at x 10 and
        // moved to 14 in one frame reports Began with a delta of 4.
        r.touch.position = r.frame_start = position;
        touches_.push_back(r);
        return;
    }
    TouchRecord& r = *it;
    r.touch.position = position;
    switch (action) {
        case TouchAction::Down:
        case TouchAction::Move:
            // Began must survive the frame, or the start of the touch would go unseen. A second
            // Down of a live finger counts as a move.
            if (r.touch.phase != TouchPhase::Began) r.touch.phase = TouchPhase::Moved;
            break;
        case TouchAction::Up:
        case TouchAction::Cancel: {
            TouchPhase end = action == TouchAction::Up ? TouchPhase::Ended : TouchPhase::Canceled;
            if (r.touch.phase == TouchPhase::Began) {
                r.end_pending = true;  // report Began now and the end next frame
                r.pending_phase = end;
            } else {
                r.touch.phase = end;
            }
            break;
        }
    }
}

void Input::end_touches(float dt) {
    // Rebuilt as a copy each frame, so spans from `touches` and pointers from `find_touch` hold
    // only until the next `begin_frame`.
    touch_view_.clear();
    for (TouchRecord& r : touches_) {
        r.touch.delta_position = r.touch.position - r.frame_start;
        r.touch.delta_time = dt;
        // A finger that moved and came back to where it started within the frame has not moved as
        // far as callers can tell.
        if (r.touch.phase == TouchPhase::Moved && r.touch.delta_position == Vector2{})
            r.touch.phase = TouchPhase::Stationary;
        touch_view_.push_back(r.touch);
    }
}

const Touch* Input::find_touch(int finger_id) const {
    // Touches that ended this frame are still found; check the phase.
    for (const Touch& t : touch_view_)
        if (t.finger_id == finger_id) return &t;
    return nullptr;
}

bool Input::any_key() const {
    if (keys_.held.any() || mouse_.held.any()) return true;
    // Free slots need no test, as a disconnect releases their buttons.
    return std::any_of(pads_.begin(), pads_.end(), [](const Pad& p) { return p.buttons.held.any(); });
}

bool Input::any_key_down() const {
    if (keys_.down.any() || mouse_.down.any()) return true;
    return std::any_of(pads_.begin(), pads_.end(), [](const Pad& p) { return p.buttons.down.any(); });
}

// Defining a name again replaces the axis and drops its smoothed value; it reads 0 until the next
// `begin_frame`.
void Input::define_axis(const std::string& name, const AxisSettings& settings) { axes_[name] = Axis{settings}; }

bool Input::has_axis(std::string_view name) const { return find_axis(name) != nullptr; }

const Input::Axis* Input::find_axis(std::string_view name) const {
    // The map's transparent comparator allows this lookup without building a string.
    auto it = axes_.find(name);
    if (it != axes_.end()) return &it->second;
    // `emplace` tells whether the name is new, so reading an unknown axis every frame logs once.
    if (unknown_axes_.emplace(name).second) log::error("[Input] Axis " + std::string(name) + " is not set up");
    return nullptr;
}

float Input::axis(std::string_view name) const {
    const Axis* a = find_axis(name);
    return a ? a->out : 0.0f;
}

float Input::axis_raw(std::string_view name) const {
    const Axis* a = find_axis(name);
    return a ? a->raw : 0.0f;
}

void Input::update_axes(float dt) {
    // A negative step would push the smoothed values away from their targets.
    dt = std::max(dt, 0.0f);
    for (auto& [name, a] : axes_) {
        const AxisSettings& s = a.settings;
        auto held = [this](Key k) { return k != Key::None && key(k); };
        bool negative = held(s.negative) || held(s.alt_negative);
        bool positive = held(s.positive) || held(s.alt_positive);
        float analog = 0.0f;
        for (const Pad& pad : pads_) {
            if (pad.device < 0) continue;
            // -1 means no button; cast to an index it would make `test` throw.
            if (s.gamepad_negative >= 0)
                negative |= pad.buttons.held.test(static_cast<std::size_t>(s.gamepad_negative));
            if (s.gamepad_positive >= 0)
                positive |= pad.buttons.held.test(static_cast<std::size_t>(s.gamepad_positive));
            if (s.gamepad_axis)
                analog = larger(analog,
                                dead_zoned(pad.axes[static_cast<std::size_t>(*s.gamepad_axis)], s.gamepad_dead));
        }
        // Opposite directions held together cancel to 0, and the value then falls back by gravity.
        float target = (positive ? 1.0f : 0.0f) - (negative ? 1.0f : 0.0f);

        if (target != 0.0f) {
            // Opposite signs give a negative product. At 0.8 with target -1, sensitivity 3 and
            // `dt` 0.1, the value drops to 0 and then steps to -0.3; without snap it would only
            // come down to 0.5.
            if (s.snap && a.value * target < 0.0f) a.value = 0.0f;
            a.value = move_towards(a.value, target, s.sensitivity * dt);
        } else {
            a.value = move_towards(a.value, 0.0f, s.gravity * dt);
        }
        // The dead zone hides small values from the output but leaves `a.value` alone, so steps
        // smaller than `dead` still build up over short frames.
        float digital = std::fabs(a.value) < s.dead ? 0.0f : a.value;
        // On a tie the digital part wins: keys at 1 against a stick at -1 read 1.
        a.out = larger(digital, analog);
        a.raw = larger(target, analog);
    }
}

Input::Pad* Input::pad_by_device(int device) {
    // The test for a device of at least 0 keeps -1 from matching a free slot.
    for (Pad& pad : pads_)
        if (pad.device == device && device >= 0) return &pad;
    return nullptr;
}

const Input::Pad* Input::pad_at(int pad) const {
    // Free slots are valid here, which lets callers read the release edges of a pad unplugged this
    // frame.
    if (pad < 0 || pad >= static_cast<int>(pads_.size())) return nullptr;
    return &pads_[static_cast<std::size_t>(pad)];
}

std::vector<std::string> Input::gamepad_names() const {
    std::vector<std::string> names;
    // Free slots add an empty name, so positions in the list match the slot indexes other methods
    // take.
    for (const Pad& pad : pads_) names.push_back(pad.name);
    return names;
}

int Input::connected_gamepads() const {
    // Not a bound for slot indexes: after the first of two pads is unplugged this is 1, yet the
    // remaining pad is in slot 1.
    return static_cast<int>(std::count_if(pads_.begin(), pads_.end(), [](const Pad& p) { return p.device >= 0; }));
}

bool Input::gamepad_button(int pad, int button) const {
    const Pad* p = pad_at(pad);
    // `gamepad_button::Count` names the namespace despite the method of the same name, because
    // lookup before `::` skips functions.
    return p && button >= 0 && button < gamepad_button::Count && p->buttons.held.test(static_cast<std::size_t>(button));
}

bool Input::gamepad_button_down(int pad, int button) const {
    const Pad* p = pad_at(pad);
    return p && button >= 0 && button < gamepad_button::Count && p->buttons.down.test(static_cast<std::size_t>(button));
}

bool Input::gamepad_button_up(int pad, int button) const {
    const Pad* p = pad_at(pad);
    return p && button >= 0 && button < gamepad_button::Count && p->buttons.up.test(static_cast<std::size_t>(button));
}

float Input::gamepad_axis(int pad, GamepadAxis axis) const {
    const Pad* p = pad_at(pad);
    return p && axis < GamepadAxis::Count ? p->axes[static_cast<std::size_t>(axis)] : 0.0f;
}

bool Input::any_gamepad_button(int button) const {
    for (int i = 0; i < static_cast<int>(pads_.size()); ++i)
        if (gamepad_button(i, button)) return true;
    return false;
}

bool Input::any_gamepad_button_down(int button) const {
    for (int i = 0; i < static_cast<int>(pads_.size()); ++i)
        if (gamepad_button_down(i, button)) return true;
    return false;
}

bool Input::any_gamepad_button_up(int button) const {
    // Runs over slots, not connected pads, so the releases caused by unplugging a pad are
    // included.
    for (int i = 0; i < static_cast<int>(pads_.size()); ++i)
        if (gamepad_button_up(i, button)) return true;
    return false;
}

}  // namespace engine
