/*
 * Builds animation curves and samples them with cubic Hermite interpolation. The constructor and
 * add_key both keep the keys ordered by time, which evaluate needs for its binary search and
 * duration for its subtraction.
 */
#include "engine/math/curve.h"

#include <algorithm>
#include <cmath>

namespace engine {

Curve::Curve(std::vector<Keyframe> keys) : keys_(std::move(keys)) {
    // The stable sort keeps keys of equal time in the order given. Such a pair makes a jump: the
    // first ends the segment before it, the second starts the one after.
    std::stable_sort(keys_.begin(), keys_.end(), [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
}

Curve Curve::constant(float time_start, float time_end, float value) {
    return Curve({{time_start, value, 0, 0}, {time_end, value, 0, 0}});
}

Curve Curve::linear(float time_start, float value_start, float time_end, float value_end) {
    const float dt = time_end - time_start;
    // Equal times would divide by zero, so the slope is then 0. The outer tangents can stay 0
    // because evaluate never uses them outside the keys.
    const float slope = dt == 0.0f ? 0.0f : (value_end - value_start) / dt;
    return Curve({{time_start, value_start, 0, slope}, {time_end, value_end, slope, 0}});
}

Curve Curve::ease_in_out(float time_start, float value_start, float time_end, float value_end) {
    return Curve({{time_start, value_start, 0, 0}, {time_end, value_end, 0, 0}});
}

float Curve::evaluate(float time) const {
    if (keys_.empty()) return 0.0f;
    // These two checks also guarantee that the search below finds a key that is neither the first
    // nor past the end, so next - 1 is valid.
    if (time <= keys_.front().time) return keys_.front().value;
    if (time >= keys_.back().time) return keys_.back().value;
    // First key whose time is greater than `time`; the segment starts one before.
    const auto next = std::upper_bound(keys_.begin(), keys_.end(), time,
                                       [](float t, const Keyframe& k) { return t < k.time; });
    const Keyframe& k1 = *next;
    const Keyframe& k0 = *(next - 1);
    const float dt = k1.time - k0.time;
    if (dt <= 0.0f) return k1.value;
    // An infinite tangent would turn the sum into infinity or NaN; instead the segment holds its
    // start value until the next key.
    if (!std::isfinite(k0.out_tangent) || !std::isfinite(k1.in_tangent)) return k0.value;
    const float s = (time - k0.time) / dt;
    const float s2 = s * s, s3 = s2 * s;
    const float h00 = 2 * s3 - 3 * s2 + 1;
    const float h10 = s3 - 2 * s2 + s;
    const float h01 = -2 * s3 + 3 * s2;
    const float h11 = s3 - s2;
    // Tangents are per unit of time while s runs from 0 to 1, hence the factor dt. For linear(0,
    // 0, 2, 10) at time 1 the slope is 5 and s is 0.5: 0 + 1.25 + 5 - 1.25 = 5.
    return h00 * k0.value + h10 * dt * k0.out_tangent + h01 * k1.value + h11 * dt * k1.in_tangent;
}

int Curve::add_key(Keyframe key) {
    // A key whose time already exists goes after its equals and replaces none; indices of later
    // keys move up by one.
    const auto at = std::upper_bound(keys_.begin(), keys_.end(), key.time,
                                     [](float t, const Keyframe& k) { return t < k.time; });
    return static_cast<int>(keys_.insert(at, key) - keys_.begin());
}

float Curve::duration() const { return keys_.size() < 2 ? 0.0f : keys_.back().time - keys_.front().time; }

bool operator==(const Curve& a, const Curve& b) {
    if (a.keys_.size() != b.keys_.size()) return false;
    for (std::size_t i = 0; i < a.keys_.size(); ++i) {
        const Keyframe &x = a.keys_[i], &y = b.keys_[i];
        if (x.time != y.time || x.value != y.value || x.in_tangent != y.in_tangent || x.out_tangent != y.out_tangent)
            return false;
    }
    return true;
}

}  // namespace engine
