/*
 * Clamps the volumes and turns a sound's distance and side into gain and pan.
 */
#include "engine/audio/audio_mixer.h"

#include <algorithm>

namespace engine {

void AudioMixer::set_master_volume(float volume) { master_ = std::clamp(volume, 0.0f, 1.0f); }

void AudioMixer::set_group_volume(AudioGroup group, float volume) {
    (group == AudioGroup::Music ? music_ : effects_) = std::clamp(volume, 0.0f, 1.0f);
}

SpatialMix spatial_mix(const SpatialSettings& settings, float distance, float side) {
    float blend = std::clamp(settings.blend, 0.0f, 1.0f);
    // The floor keeps the division below away from zero. With min_distance 2, distance 8 and blend
    // 0.5, attenuation is 0.25 and gain 0.625.
    float min_d = std::max(settings.min_distance, 1e-3f);
    float max_d = std::max(settings.max_distance, min_d);
    float d = std::clamp(distance, min_d, max_d);
    float attenuation = min_d / d;
    return SpatialMix{1.0f + (attenuation - 1.0f) * blend, std::clamp(side, -1.0f, 1.0f) * blend};
}

}  // namespace engine
