/*
 * Pairs a play head, which keeps the time, with a device voice, which makes the sound, for the
 * main clip and for each one-shot. update() brings the two together: it advances the heads,
 * silences the voice of a head that has ended and passes gain and pan to the rest. When the device
 * gives back an empty voice the head runs on regardless.
 */
#include "engine/audio/audio_playback.h"

#include <algorithm>

namespace engine {

AudioPlayback::~AudioPlayback() { stop(); }

void AudioPlayback::set_clip(std::shared_ptr<const AudioClip> clip) {
    // Setting the same clip again must not interrupt it.
    if (clip == clip_) return;
    device_->stop(voice_);
    voice_ = {};
    head_.stop();
    start_time_ = 0;
    clip_ = std::move(clip);
}

void AudioPlayback::set_loop(bool loop) {
    loop_ = loop;
    head_.set_loop(loop);
}

void AudioPlayback::set_pitch(float pitch) {
    pitch_ = pitch > 0 ? pitch : 0;
    head_.set_pitch(pitch_);
    for (Shot& s : shots_) s.head.set_pitch(pitch_);
}

bool AudioPlayback::play() {
    device_->stop(voice_);
    voice_ = {};
    if (!clip_) {
        head_.stop();
        return false;
    }
    paused_ = false;
    // The start time serves one play: after set_time(2) on a stopped clip the head starts at 2 s,
    // and the next play() starts it at 0.
    head_.start(clip_->length(), loop_, pitch_, start_time_);
    start_time_ = 0;
    voice_ = device_->play(*clip_, loop_);
    // A mixer channel keeps the volume of its previous sound, so the last gain is applied now
    // instead of at the next update().
    device_->set_gain(voice_, gain_, pan_);
    return true;
}

void AudioPlayback::stop() {
    device_->stop(voice_);
    voice_ = {};
    head_.stop();
    for (Shot& s : shots_) device_->stop(s.voice);
    shots_.clear();
    paused_ = false;
    start_time_ = 0;
}

void AudioPlayback::pause() {
    paused_ = true;
    head_.pause();
    device_->pause(voice_);
    for (Shot& s : shots_) {
        s.head.pause();
        device_->pause(s.voice);
    }
}

void AudioPlayback::unpause() {
    paused_ = false;
    head_.resume();
    device_->resume(voice_);
    for (Shot& s : shots_) {
        s.head.resume();
        device_->resume(s.voice);
    }
}

void AudioPlayback::play_one_shot(std::shared_ptr<const AudioClip> clip, float volume_scale) {
    if (!clip) return;
    Shot& shot = shots_.emplace_back();
    shot.head.start(clip->length(), false, pitch_);
    shot.scale = std::max(0.0f, volume_scale);
    shot.voice = device_->play(*clip, false);
    device_->set_gain(shot.voice, gain_ * shot.scale, pan_);
    // A one-shot started during a pause waits with the others until unpause().
    if (paused_) {
        shot.head.pause();
        device_->pause(shot.voice);
    }
    shot.clip = std::move(clip);
}

bool AudioPlayback::is_playing() const {
    if (head_.playing()) return true;
    return std::any_of(shots_.begin(), shots_.end(), [](const Shot& s) { return s.head.playing(); });
}

void AudioPlayback::set_time(float seconds) {
    if (head_.playing() || head_.paused()) {
        head_.seek(seconds);  // the device keeps its place: it cannot seek a channel
    } else {
        // Only the lower bound is applied here; PlayHead::start() clamps to the clip's length,
        // which may not be known yet.
        start_time_ = std::max(0.0f, seconds);
    }
}

void AudioPlayback::update(float dt, float gain, float pan) {
    gain_ = std::clamp(gain, 0.0f, 1.0f);
    pan_ = std::clamp(pan, -1.0f, 1.0f);
    if (head_.advance(dt)) {
        device_->stop(voice_);
        voice_ = {};
    }
    device_->set_gain(voice_, gain_, pan_);
    for (Shot& s : shots_) {
        if (s.head.advance(dt)) device_->stop(s.voice);
        else device_->set_gain(s.voice, gain_ * s.scale, pan_);
    }
    // Paused shots are neither playing nor finished, and dropping them would leave unpause()
    // nothing to resume.
    std::erase_if(shots_, [](const Shot& s) { return !s.head.playing() && !s.head.paused(); });
}

}  // namespace engine
