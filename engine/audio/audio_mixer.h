#pragma once
// Volume levels of the two sound groups and the gain and pan of a positioned
// sound as heard by the listener.
#include <cstdint>

namespace engine {

enum class AudioGroup : std::uint8_t { Effects, Music };

class AudioMixer {
public:
    // Volumes run 0..1 (clamped).
    void set_master_volume(float volume);
    float master_volume() const { return master_; }
    void set_group_volume(AudioGroup group, float volume);
    float group_volume(AudioGroup group) const { return group == AudioGroup::Music ? music_ : effects_; }
    void set_muted(bool muted) { muted_ = muted; }
    bool muted() const { return muted_; }

    // The gain every sound of `group` gets: master times group, 0 when muted.
    float gain(AudioGroup group) const { return muted_ ? 0.0f : master_ * group_volume(group); }

private:
    float master_ = 1;
    float effects_ = 1;
    float music_ = 1;
    bool muted_ = false;
};

struct SpatialSettings {
    float blend = 0;           // 0: heard the same everywhere (2-D), 1: fully positioned (3-D)
    float min_distance = 1;    // metres within which the sound is at full gain
    float max_distance = 500;  // metres beyond which it fades no further
};

struct SpatialMix {
    float gain = 1;  // 0..1
    float pan = 0;   // -1 (left) .. 1 (right)
};

// `distance` in metres from the listener; `side` -1..1: the cosine between the
// listener's right and the direction to the sound. Gain falls off as
// min_distance / distance between the two distances.
SpatialMix spatial_mix(const SpatialSettings& settings, float distance, float side);

}  // namespace engine
