/*
 * Ties a scene component to its AudioPlayback. Settings live in the source and are copied into the
 * playback, which is made by the first play(), one-shot or set_time(). on_enable() registers the
 * source with the AudioSystem, whose step then calls step() here with the spatial mix and the
 * group gain; on_disable() stops the sound and unregisters.
 */
#include "engine/audio/audio_source.h"

#include <algorithm>

#include "engine/audio/audio_system.h"
#include "engine/base/log.h"
#include "engine/scene/object.h"
#include "engine/scene/type_registry.h"
#include "engine/scene/world.h"

namespace engine {

AudioSource::~AudioSource() = default;

void AudioSource::describe(TypeBuilder<AudioSource>& t) {
    // set_clip is overloaded, so the value type is spelled out to pick the one that takes a clip.
    t.property<std::shared_ptr<const AudioClip>>("clip", &AudioSource::set_clip)
        .property("volume", &AudioSource::set_volume)
        .property("pitch", &AudioSource::set_pitch)
        .property("loop", &AudioSource::set_loop)
        .property("mute", &AudioSource::set_mute)
        .property("group", &AudioSource::set_group)
        .property("spatial_blend", &AudioSource::set_spatial_blend)
        .property("min_distance", &AudioSource::set_min_distance)
        .property("max_distance", &AudioSource::set_max_distance)
        .property("play_on_awake", &AudioSource::set_play_on_awake);
}

// The first call may install the World's audio. Clip, loop and pitch are copied in because the
// setters had no playback to pass them to; volume and mute are not, since step() reads them every
// time.
AudioPlayback& AudioSource::playback() {
    if (!playback_) {
        playback_ = std::make_unique<AudioPlayback>(AudioSystem::of(world()).device());
        playback_->set_clip(clip_);
        playback_->set_loop(loop_);
        playback_->set_pitch(pitch_);
    }
    return *playback_;
}

void AudioSource::set_clip(std::shared_ptr<const AudioClip> clip) {
    clip_ = std::move(clip);
    if (playback_) playback_->set_clip(clip_);
}

bool AudioSource::set_clip(std::string_view name) {
    auto clip = world().resources().load<AudioClip>(name);
    if (!clip) log::error("[Audio] sound '" + std::string(name) + "' not found (source '" + object().name() + "')");
    // A failed load passes null on, so the previous clip is stopped and cleared instead of staying
    // in use.
    set_clip(std::move(clip));
    return clip_ != nullptr;
}

void AudioSource::set_volume(float volume) { volume_ = std::clamp(volume, 0.0f, 1.0f); }

void AudioSource::set_pitch(float pitch) {
    // Zero or negative becomes 0, at which the play head stands still and the clip does not end.
    pitch_ = pitch > 0 ? pitch : 0;
    if (playback_) playback_->set_pitch(pitch_);
}

void AudioSource::set_loop(bool loop) {
    loop_ = loop;
    if (playback_) playback_->set_loop(loop);
}

void AudioSource::play() {
    if (!clip_) {
        log::warning("[Audio] source '" + object().name() + "' has no clip to play");
        return;
    }
    playback().play();
}

void AudioSource::stop() {
    // Without a playback nothing has been started, so none is made just to stop it.
    if (playback_) playback_->stop();
}

void AudioSource::pause() {
    if (playback_) playback_->pause();
}

void AudioSource::unpause() {
    if (playback_) playback_->unpause();
}

void AudioSource::play_one_shot(std::shared_ptr<const AudioClip> clip, float volume_scale) {
    if (!clip) {
        log::warning("[Audio] source '" + object().name() + "' was given no clip to play once");
        return;
    }
    playback().play_one_shot(std::move(clip), volume_scale);
}

bool AudioSource::play_one_shot(std::string_view name, float volume_scale) {
    auto clip = world().resources().load<AudioClip>(name);
    if (!clip) {
        log::error("[Audio] sound '" + std::string(name) + "' not found (source '" + object().name() + "')");
        return false;
    }
    play_one_shot(std::move(clip), volume_scale);
    return true;
}

bool AudioSource::is_playing() const { return playback_ && playback_->is_playing(); }

float AudioSource::time() const { return playback_ ? playback_->time() : 0.0f; }

// Makes the playback if needed, because it is what remembers the start position until play().
void AudioSource::set_time(float seconds) { playback().set_time(seconds); }

void AudioSource::step(float unscaled_dt, const SpatialMix& mix, float group_gain) {
    if (!playback_) return;
    // Volume 0.5, group gain 0.8 and distance gain 0.5 give 0.2. Muting only zeroes the gain:
    // update() still runs, so the clip's time moves on.
    float gain = mute_ ? 0.0f : volume_ * group_gain * mix.gain;
    playback_->update(unscaled_dt, gain, mix.pan);
}

void AudioSource::on_enable() {
    AudioSystem::of(world()).add(*this);
    // Checking the clip here keeps a source without one from logging play()'s warning each time it
    // is enabled.
    if (play_on_awake_ && clip_) play();
}

void AudioSource::on_disable() {
    stop();
    // of() would install a new audio system if the World has none; find_service() only looks.
    if (auto* system = world().find_service<AudioSystem>()) system->remove(*this);
}

}  // namespace engine
