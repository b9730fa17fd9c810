#pragma once
// Game time of one World. The World advances it once per frame; everything
// else reads it. Scaled values follow time_scale; unscaled ones follow the
// real frame time. Inside a fixed step delta_time() is the fixed step and
// time() the fixed-step clock.
#include <cstdint>

namespace engine {

class Time {
public:
    // Scaled seconds since the previous frame (the fixed step inside fixed updates).
    float delta_time() const { return in_fixed_step_ ? fixed_delta_time_ : delta_time_; }
    // Scaled seconds since the World started (fixed-step clock inside fixed updates).
    float time() const { return static_cast<float>(in_fixed_step_ ? fixed_time_ : time_); }
    double time_precise() const { return in_fixed_step_ ? fixed_time_ : time_; }
    float unscaled_delta_time() const { return unscaled_delta_time_; }
    float unscaled_time() const { return static_cast<float>(unscaled_time_); }
    double unscaled_time_precise() const { return unscaled_time_; }
    // Scaled seconds since the active scene finished loading.
    float time_since_scene_load() const { return static_cast<float>(time_ - scene_load_time_); }

    float fixed_delta_time() const { return fixed_delta_time_; }
    // Seconds per fixed step (> 0; default 0.02).
    void set_fixed_delta_time(float seconds);
    float fixed_time() const { return static_cast<float>(fixed_time_); }
    bool in_fixed_step() const { return in_fixed_step_; }

    // 1 is real time, 0 pauses scaled time; negative values are taken as 0.
    float time_scale() const { return time_scale_; }
    void set_time_scale(float scale) { time_scale_ = scale > 0.0f ? scale : 0.0f; }

    // A frame longer than this (seconds, before scaling) counts as this long.
    float maximum_delta_time() const { return maximum_delta_time_; }
    void set_maximum_delta_time(float seconds) { maximum_delta_time_ = seconds > 0.0f ? seconds : 0.0f; }

    // Frames begun so far; the first frame is 1.
    std::uint64_t frame_count() const { return frame_count_; }

private:
    friend class World;
    friend class RoutineScheduler;
    friend class TimedCalls;
    friend class Scenes;

    void begin_frame(float unscaled_delta);
    void mark_scene_loaded() { scene_load_time_ = time_; }

    float delta_time_ = 0.0f;
    float unscaled_delta_time_ = 0.0f;
    float fixed_delta_time_ = 0.02f;
    float time_scale_ = 1.0f;
    float maximum_delta_time_ = 1.0f / 3.0f;
    double time_ = 0.0;
    double unscaled_time_ = 0.0;
    double fixed_time_ = 0.0;
    double scene_load_time_ = 0.0;
    std::uint64_t frame_count_ = 0;
    bool in_fixed_step_ = false;
};

}  // namespace engine
