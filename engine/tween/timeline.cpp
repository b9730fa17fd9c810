/*
 * Turns elapsed seconds into a position counted in cycles, and folds that position into progress
 * 0..1. `advance` first spends the delay, then moves the position by dt / duration in the playing
 * direction, clamps it and stops at the end it heads for. The play, rewind and jump calls change
 * only the state that the next `advance` reads, so a jump is reported as finished there, provided
 * the timeline is playing.
 */
#include "engine/tween/timeline.h"

#include <algorithm>
#include <cmath>

namespace engine {

Timeline::Timeline(const TimelineSettings& settings) { set_settings(settings); }

void Timeline::set_settings(const TimelineSettings& settings) {
    settings_ = settings;
    // `cycles` defaults to 0, which would put the end of a Once timeline at position 0.
    if (settings_.loop == LoopMode::Once) settings_.cycles = 1;
    if (!started_) delay_left_ = settings_.delay;
    if (!forever()) position_ = std::min(position_, end_position());
}

bool Timeline::forever() const { return settings_.loop != LoopMode::Once && settings_.cycles <= 0; }

double Timeline::end_position() const { return static_cast<double>(settings_.cycles); }

bool Timeline::at_end() const {
    if (!forward_) return position_ <= 0.0;
    return !forever() && position_ >= end_position();
}

void Timeline::play_forward() {
    forward_ = true;
    playing_ = true;
}

void Timeline::play_backward() {
    forward_ = false;
    playing_ = true;
}

void Timeline::rewind() {
    position_ = 0.0;
    delay_left_ = settings_.delay;
    started_ = false;
    playing_ = false;
}

void Timeline::jump_to_end() {
    if (forward_ && forever()) return;  // an endless loop has no end to jump to
    position_ = forward_ ? end_position() : 0.0;
    started_ = true;
}

void Timeline::set_progress(float progress) { position_ = std::clamp(static_cast<double>(progress), 0.0, 1.0); }

float Timeline::progress() const {
    if (position_ <= 0.0) return 0.0f;
    double cycle = std::floor(position_);
    // The exact end belongs to the last cycle. With 3 cycles, position 3 gives cycle 2 and
    // `within` 1; floor alone would give cycle 3 and progress 0.
    if (!forever() && position_ >= end_position()) cycle = end_position() - 1.0;
    double within = position_ - cycle;  // (0, 1]
    if (settings_.loop == LoopMode::PingPong && static_cast<std::int64_t>(cycle) % 2 == 1) within = 1.0 - within;
    return static_cast<float>(within);
}

TimelineStep Timeline::advance(float dt) {
    TimelineStep step;
    if (!playing_) return step;
    if (!started_) {
        delay_left_ -= dt;
        if (delay_left_ > 0.0f) return step;
        // With 0.1 s of delay left and a dt of 0.25, 0.15 s goes into movement.
        dt = -delay_left_;  // the part of the step after the delay ran out
        delay_left_ = 0.0f;
        started_ = true;
        step.started = step.moved = true;
    }
    double before = position_;
    if (settings_.duration <= 0.0f) {
        // Without a duration an endless loop moves one whole cycle per call.
        position_ = forward_ ? (forever() ? position_ + 1.0 : end_position()) : 0.0;
    } else {
        double delta = static_cast<double>(std::max(dt, 0.0f)) / settings_.duration;
        position_ += forward_ ? delta : -delta;
    }
    if (forward_ && !forever()) position_ = std::min(position_, end_position());
    if (!forward_) position_ = std::max(position_, 0.0);
    if (position_ != before) step.moved = true;
    if (at_end()) {
        playing_ = false;
        step.finished = step.moved = true;
    }
    return step;
}

}  // namespace engine
