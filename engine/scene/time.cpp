/*
 * Advances the frame clocks: the real delta enters the unscaled clock in full, while the scaled
 * clock gets it capped first and then multiplied.
 */
#include "engine/scene/time.h"

#include <algorithm>

namespace engine {

void Time::set_fixed_delta_time(float seconds) { fixed_delta_time_ = std::max(seconds, 0.0001f); }

void Time::begin_frame(float unscaled_delta) {
    unscaled_delta = std::max(unscaled_delta, 0.0f);
    ++frame_count_;
    unscaled_delta_time_ = unscaled_delta;
    unscaled_time_ += unscaled_delta;
    // Capping comes before scaling: with a cap of 0.25 and a scale of 2, a one-second hitch adds
    // 0.5.
    delta_time_ = std::min(unscaled_delta, maximum_delta_time_) * time_scale_;
    time_ += delta_time_;
}

}  // namespace engine
