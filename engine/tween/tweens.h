#pragma once
// The tweening facility: tweens move a value from a start to an end over time
// through a getter and a setter, so anything can be animated (positions,
// scales and rotations of transforms, the alpha or colour of a UI graphic).
// A world drives its `Tweens` once per frame after the update phase.
//
//   Tween t = tweens.value<float>(get_alpha, set_alpha, {.to = 0.0f}, 0.5f, this);
//   t.ease(Ease::OutQuad).delay(0.2f).on_finished([this] { hide(); });
//
// By default a tween plays forward at once and is dropped after it finishes;
// `keep_after_finish` keeps it for replaying (rewind, play forward or backward
// from where it stands). Main thread only; handles must not outlive their Tweens.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "engine/events/event.h"
#include "engine/math/quaternion.h"
#include "engine/tween/timeline.h"

namespace engine {

// Where a tween goes: `{.to = v}` runs from the value the tween finds when it
// starts (after its delay) to v, `{.from = v}` from v back to the value it
// had when the tween was made, `{.from = a, .to = b}` from a to b.
template <class T>
struct Motion {
    std::optional<T> from;
    std::optional<T> to;
    bool relative = false;  // `to` is a change added to the start
};

// Interpolation used by tweens; unclamped so back and elastic eases overshoot.
// Overload for types without + and * (quaternions, colours with their own mix).
template <class T>
T tween_lerp(const T& a, const T& b, float t) {
    return a + (b - a) * t;
}
// Rotations blend along the shorter arc.
inline Quaternion tween_lerp(const Quaternion& a, const Quaternion& b, float t) { return slerp_unclamped(a, b, t); }

// The end of a relative tween: the start moved by `change`.
template <class T>
T tween_offset(const T& start, const T& change) {
    return start + change;
}
// A relative rotation turns the start by `change` about its own axes.
inline Quaternion tween_offset(const Quaternion& start, const Quaternion& change) { return start * change; }

class Tweens;

// A handle to one tween. Every operation on a tween that is gone does nothing.
class Tween {
public:
    Tween() = default;

    bool alive() const;
    bool playing() const;
    // Linear progress of the current cycle 0..1 (0 for a dead tween).
    float progress() const;
    // Progress through the ease.
    float eased() const;

    // Settings, chainable; best set before the first update.
    Tween& ease(Ease curve);
    Tween& duration(float seconds);
    Tween& delay(float seconds);
    Tween& loop(LoopMode mode, int cycles = 0);  // cycles 0 = forever
    // Advance by real time, unaffected by the game's time scale.
    Tween& ignore_time_scale(bool on = true);
    Tween& keep_after_finish(bool on = true);
    // Called each time a play reaches its end (forward: the end, backward: the start).
    Tween& on_finished(std::function<void()> callback);

    Tween& play_forward();
    Tween& play_backward();
    Tween& pause();
    Tween& resume();
    // Back to the start value, stopped; the delay applies again.
    Tween& rewind();
    Tween& restart();
    // Jumps to the end of the playing direction, applies it and reports the finish.
    void complete();
    // Drops the tween where it stands, without callbacks.
    void kill();

    friend bool operator==(const Tween&, const Tween&) = default;

private:
    friend class Tweens;
    Tween(Tweens* owner, std::uint64_t id) : owner_(owner), id_(id) {}
    // Runs `change` on the tween's record when it is alive.
    template <class F>
    Tween& edit(F change);
    Tweens* owner_ = nullptr;
    std::uint64_t id_ = 0;
};

// How a tween reaches its value, type-erased.
struct TweenChannel {
    std::function<void()> capture;     // resolves the ends; called once, when first needed
    std::function<void(float)> apply;  // sets the value for an eased progress
};

class Tweens {
public:
    Tweens() = default;
    Tweens(const Tweens&) = delete;
    Tweens& operator=(const Tweens&) = delete;

    // Tweens a value of type T over `duration` seconds. `target` groups tweens
    // for `kill(target)`; `alive`, when given, is asked every frame and the
    // tween is dropped silently once it says no (its object was destroyed).
    // Without a getter both ends must be given (a missing one reads T{}).
    template <class T>
    Tween value(std::function<T()> get, std::function<void(const T&)> set, const Motion<T>& motion, float duration,
                const void* target = nullptr, std::function<bool()> alive = {});

    // A float from `from` to `to` through a setter (fades).
    Tween fade(std::function<void(float)> set, float from, float to, float duration, const void* target = nullptr,
               std::function<bool()> alive = {});

    Tween add(TweenChannel channel, float duration, const void* target = nullptr, std::function<bool()> alive = {});

    // Advances every tween; `dt` is scaled game time, `unscaled_dt` real time,
    // in seconds. Tweens added meanwhile start moving on the next call.
    void update(float dt, float unscaled_dt);

    // Drops the tweens of `target`; with `complete` they first jump to their
    // end and report the finish. Returns how many were dropped.
    int kill(const void* target, bool complete = false);
    void kill_all();
    // Tweens alive.
    std::size_t size() const;

private:
    friend class Tween;
    struct Record {
        std::uint64_t id = 0;
        Timeline timeline;
        TweenChannel channel;
        const void* target = nullptr;
        std::function<bool()> alive;
        Event<void()> finished;
        bool ignore_time_scale = false;
        bool keep = false;
        bool captured = false;
        bool killed = false;
    };

    Record* find(std::uint64_t id);
    void capture(Record& r);
    void apply(Record& r);
    void finish(Record& r);
    void complete(Record& r);
    void drop(Record& r);
    void sweep();

    std::vector<std::unique_ptr<Record>> records_;
    std::uint64_t next_id_ = 1;
    int depth_ = 0;
};

template <class T>
Tween Tweens::value(std::function<T()> get, std::function<void(const T&)> set, const Motion<T>& motion, float duration,
                    const void* target, std::function<bool()> alive) {
    struct Ends {
        std::function<T()> get;
        std::function<void(const T&)> set;
        Motion<T> motion;
        T start{};
        T end{};
    };
    auto ends = std::make_shared<Ends>(Ends{std::move(get), std::move(set), motion});
    auto current = [ends] { return ends->get ? ends->get() : T{}; };
    if (motion.from) {
        // A "from" tween returns to the value it replaces; the given start shows
        // at once, so nothing flashes at the old value during a delay.
        if (!motion.to) ends->end = current();
        if (ends->set) ends->set(*motion.from);
    }
    TweenChannel channel;
    channel.capture = [ends, current] {
        const Motion<T>& m = ends->motion;
        if (m.from && !m.to) {
            ends->start = *m.from;
            return;  // the end was read at creation
        }
        ends->start = m.from ? *m.from : current();
        ends->end = m.relative ? tween_offset(ends->start, *m.to) : *m.to;
    };
    channel.apply = [ends](float eased) {
        if (ends->set) ends->set(tween_lerp(ends->start, ends->end, eased));
    };
    return add(std::move(channel), duration, target, std::move(alive));
}

}  // namespace engine
