#pragma once
// An animation clip as data: a length, a loop flag, events that call named
// functions at given times, and keyed transform tracks for named children.
// Loaded from JSON:
//   {"length": 0.8, "loop": false,
//    "events": [{"time": 0.35, "function": "OnAttack", "int": 1}],
//    "tracks": [{"path": "Arm/Hand", "property": "rotation", "keys": [[0, 0,0,0], [0.4, 0,90,0]]}]}
// Track keys are [time, x, y, z]; rotation keys are Euler angles in degrees.
#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/scene/resources.h"

namespace engine {

// One event of a clip. Like the receivers it calls, it carries one value of each
// kind; the receiver reads the one it wants (unset values are 0 / 0.0 / "").
struct AnimationEvent {
    float time = 0;  // seconds from the clip start, 0..length
    std::string function;
    int int_value = 0;
    float float_value = 0;
    std::string string_value;
};

enum class TrackProperty { Position, Rotation, Scale };

using TrackValue = std::array<float, 3>;

struct TrackKey {
    float time = 0;  // seconds
    TrackValue value{};
};

// Local position, rotation (Euler degrees) or scale of the child at `path`
// ("" is the animated object itself; "a/b" a grandchild), keyed over time and
// interpolated linearly; held constant before the first and after the last key.
struct TransformTrack {
    std::string path;
    TrackProperty property = TrackProperty::Position;
    std::vector<TrackKey> keys;  // sorted by time, at least one

    TrackValue sample(float time) const;
};

// As a named resource a clip is "<name>.clip.json" under the resources root; its
// name is the file's own name ("open" for "Door/open.clip.json").
class AnimationClip : public Resource {
public:
    AnimationClip() = default;
    AnimationClip(std::string name, float length, bool loop);

    // Parses a clip document; returns nothing when it is malformed, with the
    // problem in `error` when given, else logged ("[Animation] ..."). `name`
    // names the clip in messages and lookups.
    static std::optional<AnimationClip> from_json(std::string_view text, std::string_view name,
                                                  std::string* error = nullptr);

    const std::string& name() const { return name_; }
    float length() const { return length_; }  // seconds, >= 0
    bool loop() const { return loop_; }
    const std::vector<AnimationEvent>& events() const { return events_; }  // sorted by time
    const std::vector<TransformTrack>& tracks() const { return tracks_; }

    void add_event(AnimationEvent event);
    void add_track(TransformTrack track);

    // The events a play-head passes when it moves from `from` to `to` (normalised
    // clip times: 1 is one full play, 2.5 is halfway through the third loop), in
    // order. A looping clip reports its events once for every loop crossed, up to
    // `max_loops` loops; a clip that does not loop reports each event at most once,
    // and an event at the very end fires when the play-head reaches the end.
    // Times are half-open [from, to): an event at 0 fires on the first step.
    // `loop` tells how the clip is played (a state may loop a clip that does not).
    template <class Fn>
    void for_each_event(double from, double to, bool loop, Fn&& fn, int max_loops = 64) const;
    template <class Fn>
    void for_each_event(double from, double to, Fn&& fn) const {
        for_each_event(from, to, loop_, std::forward<Fn>(fn));
    }

private:
    std::string name_;
    float length_ = 0;
    bool loop_ = false;
    std::vector<AnimationEvent> events_;
    std::vector<TransformTrack> tracks_;

    double event_position(const AnimationEvent& e) const {
        return length_ > 0 ? static_cast<double>(e.time) / length_ : 0.0;
    }
};

template <class Fn>
void AnimationClip::for_each_event(double from, double to, bool loop, Fn&& fn, int max_loops) const {
    if (events_.empty() || !(to > from)) return;
    if (!loop) {
        if (from >= 1.0) return;
        for (const AnimationEvent& e : events_) {
            double at = event_position(e);
            if (at >= from && (at < to || (at >= 1.0 && to >= 1.0))) fn(e);
        }
        return;
    }
    double first = std::floor(from);
    double last = std::floor(to);
    if (last - first >= max_loops) first = last - (max_loops - 1);
    for (double cycle = first; cycle <= last; cycle += 1.0) {
        for (const AnimationEvent& e : events_) {
            double at = cycle + std::min(event_position(e), 0.999999);
            if (at >= from && at < to) fn(e);
        }
    }
}

}  // namespace engine
