/*
 * Advances a damped spring by one time step, and converts doubles to int with saturation.
 */
#include "engine/math/scalar.h"

#include <algorithm>

namespace engine {

float smooth_damp(float current, float target, float& velocity, float smooth_time, float dt, float max_speed) {
    smooth_time = std::max(0.0001f, smooth_time);
    const float omega = 2.0f / smooth_time;
    const float x = omega * dt;
    // A rational approximation of e^-x. For non-negative dt it stays within (0, 1], so a long
    // frame still decays rather than blowing up.
    const float exp = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    float change = current - target;
    const float original_target = target;
    // Limiting the distance the spring sees limits its speed; the default infinite max_speed
    // leaves it unchanged.
    const float max_change = max_speed * smooth_time;
    change = clamp(change, -max_change, max_change);
    target = current - change;
    const float temp = (velocity + omega * change) * dt;
    velocity = (velocity - omega * temp) * exp;
    float result = target + (change + temp) * exp;
    // Never overshoot the original target.
    if ((original_target - current > 0.0f) == (result > original_target)) {
        result = original_target;
        velocity = dt > 0.0f ? (result - original_target) / dt : 0.0f;
    }
    return result;
}

int to_int_saturating(double v) {
    // NaN fails both range tests below and would reach the cast, which is undefined for it and for
    // values out of range.
    if (std::isnan(v)) return 0;
    if (v >= static_cast<double>(std::numeric_limits<int>::max())) return std::numeric_limits<int>::max();
    if (v <= static_cast<double>(std::numeric_limits<int>::min())) return std::numeric_limits<int>::min();
    return static_cast<int>(v);
}

}  // namespace engine
