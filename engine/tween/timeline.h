#pragma once
// The timing of one tween as a plain value: delay, duration, loops, play
// direction and progress. It knows nothing of what is animated; a tween samples
// `eased()` after each `advance`.
//
// Position runs over [0, cycles] (unbounded above when looping forever); each
// cycle maps to progress 0 -> 1, and in ping-pong every second cycle 1 -> 0.
// Playing forward ends at the last cycle's end, backward at position 0.
#include <cstdint>

#include "engine/tween/ease.h"

namespace engine {

enum class LoopMode {
    Once,      // one cycle
    Loop,      // jump back to the start after each cycle
    PingPong,  // reverse after each cycle
};

struct TimelineSettings {
    float duration = 1.0f;  // seconds per cycle; 0 or less jumps straight to the end
    float delay = 0.0f;     // seconds before the first movement, again after each rewind
    Ease curve = Ease::Linear;
    LoopMode loop = LoopMode::Once;
    int cycles = 0;  // cycles to play for Loop and PingPong; 0 or less = forever (Once plays 1)
};

// What one advance did, for the tween to react to.
struct TimelineStep {
    bool started = false;   // the delay ran out: the first movement since creation or rewind
    bool finished = false;  // reached the end in the playing direction and stopped
    bool moved = false;     // progress changed, or started/finished happened
};

class Timeline {
public:
    Timeline() = default;
    explicit Timeline(const TimelineSettings& settings);

    // Moves time on by `dt` seconds (ignored unless playing).
    TimelineStep advance(float dt);

    // Play towards the end / the start from the current position.
    void play_forward();
    void play_backward();
    void pause() { playing_ = false; }
    // Continues in the current direction.
    void resume() { playing_ = true; }
    // Back to position 0, stopped; the delay applies again on the next play.
    void rewind();
    // Jumps to the end of the current direction; the next advance reports the finish.
    void jump_to_end();

    bool playing() const { return playing_; }
    bool forward() const { return forward_; }
    bool started() const { return started_; }
    // True once the playing direction's end is reached (until played again).
    bool at_end() const;

    // Linear progress 0..1 within the current cycle (ping-pong already folded).
    float progress() const;
    // progress() through the curve.
    float eased() const { return ease(settings_.curve, progress()); }
    // Position in cycles; 0..cycles.
    double position() const { return position_; }
    // Sets the progress of the first cycle (0..1) without playing.
    void set_progress(float progress);

    const TimelineSettings& settings() const { return settings_; }
    // Changes the settings keeping position, direction and play state; a new
    // delay counts only if the delay has not run out yet.
    void set_settings(const TimelineSettings& settings);
    bool forever() const;

private:
    double end_position() const;

    TimelineSettings settings_{};
    double position_ = 0.0;
    float delay_left_ = 0.0f;
    bool forward_ = true;
    bool playing_ = false;
    bool started_ = false;
};

}  // namespace engine
