#include "engine/audio/audio_system.h"

#include <algorithm>

#include "engine/audio/audio_listener.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"

namespace engine {

AudioSystem::AudioSystem(World& world, AudioDevice::Mode mode)
    : world_(world),
      device_(mode),
      system_(world.schedule().add(Phase::LateUpdate, "audio", [this](World& w) {
          step(w.time().unscaled_delta_time());
      }, 100)) {}

AudioSystem::~AudioSystem() { world_.schedule().remove(system_); }

AudioSystem& AudioSystem::of(World& world) {
    if (auto* system = world.find_service<AudioSystem>()) return *system;
    return world.emplace_service<AudioSystem>(world);
}

void AudioSystem::add(AudioSource& source) {
    if (std::find(sources_.begin(), sources_.end(), &source) == sources_.end()) sources_.push_back(&source);
}

void AudioSystem::remove(AudioSource& source) {
    auto it = std::find(sources_.begin(), sources_.end(), &source);
    if (it == sources_.end()) return;
    if (stepping_) *it = nullptr;
    else sources_.erase(it);
}

void AudioSystem::add(AudioListener& listener) {
    remove(listener);
    listeners_.push_back(&listener);
}

void AudioSystem::remove(AudioListener& listener) { std::erase(listeners_, &listener); }

void AudioSystem::step(float unscaled_dt) {
    const AudioListener* ear = listener();
    Vector3 ear_position = ear ? ear->transform().position() : Vector3{};
    Vector3 ear_right = ear ? ear->transform().right() : Vector3::right();
    stepping_ = true;
    for (std::size_t i = 0; i < sources_.size(); ++i) {
        AudioSource* source = sources_[i];
        if (!source) continue;
        SpatialMix mix;
        if (ear && source->spatial_blend() > 0) {
            Vector3 offset = source->transform().position() - ear_position;
            float distance = offset.length();
            float side = distance > 1e-4f ? dot(offset / distance, ear_right) : 0.0f;
            mix = spatial_mix(source->spatial(), distance, side);
        }
        source->step(unscaled_dt, mix, mixer_.gain(source->group()));
    }
    stepping_ = false;
    std::erase(sources_, nullptr);
}

}  // namespace engine
