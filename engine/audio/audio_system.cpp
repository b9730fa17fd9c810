/*
 * Runs the World's sound. install_audio() registers the types and loaders and then makes the
 * AudioSystem as a service, whose constructor schedules step() in the late update. Sources and
 * listeners add and remove themselves; the lists hold plain pointers, so each must be removed
 * before it is destroyed. step() works out a mix for each source from the current listener and
 * hands it over with the group's gain.
 */
#include "engine/audio/audio_system.h"

#include <algorithm>

#include "engine/audio/audio_listener.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/audio_types.h"
#include "engine/scene/transform.h"
#include "engine/scene/type_registry.h"
#include "engine/scene/world.h"

namespace engine {

AudioSystem::AudioSystem(World& world, AudioDevice::Mode mode)
    : world_(world),
      device_(mode),
      system_(world.schedule().add(
          Phase::LateUpdate, "audio", [this](World& w) { step(w.time().unscaled_delta_time()); }, 100)) {}

// The scheduled callback captures this, so it must not outlive the system.
AudioSystem::~AudioSystem() { world_.schedule().remove(system_); }

AudioSystem& AudioSystem::of(World& world) {
    if (auto* system = world.find_service<AudioSystem>()) return *system;
    return install_audio(world);
}

AudioSystem& install_audio(World& world, AudioDevice::Mode mode) {
    register_audio_types(TypeRegistry::global());
    Resources& resources = world.resources();
    auto loader = [](const ResourceSource& source) -> std::shared_ptr<Resource> {
        auto clip = AudioClip::decode(source.bytes, source.file.stem().string());
        // decode() reports failure only by returning null, so the error naming the file is raised
        // here.
        if (!clip) throw LoadError(source.display_file, "", "", "not a WAV or OGG sound");
        return clip;
    };
    resources.add_type("sound", ".ogg", loader);
    resources.add_type("sound", ".wav", loader);
    resources.add_fallback_root(world.options().generated_root / "resources");
    return world.emplace_service<AudioSystem>(world, mode);
}

void AudioSystem::add(AudioSource& source) {
    if (std::find(sources_.begin(), sources_.end(), &source) == sources_.end()) sources_.push_back(&source);
}

void AudioSystem::remove(AudioSource& source) {
    auto it = std::find(sources_.begin(), sources_.end(), &source);
    if (it == sources_.end()) return;
    // Erasing during step() would shift the list: with entry 2 gone, entry 3 would move into its
    // place and be skipped. The entry is nulled instead and swept out after the loop.
    if (stepping_) *it = nullptr;
    else sources_.erase(it);
}

void AudioSystem::add(AudioListener& listener) {
    // Removing first avoids a duplicate and moves a listener that is added again to the end, where
    // listener() picks it.
    remove(listener);
    listeners_.push_back(&listener);
}

void AudioSystem::remove(AudioListener& listener) { std::erase(listeners_, &listener); }

void AudioSystem::step(float unscaled_dt) {
    const AudioListener* ear = listener();
    Vector3 ear_position = ear ? ear->transform().position() : Vector3{};
    Vector3 ear_right = ear ? ear->transform().right() : Vector3::right();
    stepping_ = true;
    // Indexing stays valid if a source added during the loop makes the vector reallocate; the new
    // source is then stepped in the same pass.
    for (std::size_t i = 0; i < sources_.size(); ++i) {
        AudioSource* source = sources_[i];
        if (!source) continue;
        SpatialMix mix;
        if (ear && source->spatial_blend() > 0) {
            Vector3 offset = source->transform().position() - ear_position;
            float distance = offset.length();
            // Practically at the listener there is no usable direction, so the sound is centred
            // and a division by zero avoided.
            float side = distance > 1e-4f ? dot(offset / distance, ear_right) : 0.0f;
            mix = spatial_mix(source->spatial(), distance, side);
        }
        source->step(unscaled_dt, mix, mixer_.gain(source->group()));
    }
    stepping_ = false;
    std::erase(sources_, nullptr);
}

}  // namespace engine
