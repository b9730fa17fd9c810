#pragma once
// Animation curve: Hermite segments between keys with in/out tangents
// (value per unit of time). Outside the keys the end values hold (clamped).
// An infinite tangent makes the segment a step.
#include <vector>

namespace engine {

struct Keyframe {
    float time = 0.0f;
    float value = 0.0f;
    float in_tangent = 0.0f;
    float out_tangent = 0.0f;
};

class Curve {
public:
    Curve() = default;
    // Keys are sorted by time.
    explicit Curve(std::vector<Keyframe> keys);

    static Curve constant(float time_start, float time_end, float value);
    static Curve linear(float time_start, float value_start, float time_end, float value_end);
    // Flat tangents at both ends.
    static Curve ease_in_out(float time_start, float value_start, float time_end, float value_end);

    // 0 for an empty curve.
    float evaluate(float time) const;
    // Inserts in time order; returns the key's index.
    int add_key(Keyframe key);
    const std::vector<Keyframe>& keys() const { return keys_; }
    bool empty() const { return keys_.empty(); }
    // Time of the last key minus that of the first (0 with fewer than two keys).
    float duration() const;

    friend bool operator==(const Curve& a, const Curve& b);

private:
    std::vector<Keyframe> keys_;
};

}  // namespace engine
