#pragma once
// A sound source on an object: one clip played, paused and stopped, any number
// of one-shots over it, volume, pitch, loop, a 2-D/3-D blend with fall-off
// distances, and the group (effects or music) whose volume it follows. Timing
// comes from engine time, so is_playing() and time() behave alike with or
// without an audio device.
#include <memory>
#include <string_view>

#include "engine/audio/audio_mixer.h"
#include "engine/audio/audio_playback.h"
#include "engine/scene/component.h"

namespace engine {

template <class T>
class TypeBuilder;

class AudioSource : public Component {
public:
    AudioSource() = default;
    ~AudioSource() override;

    // Template fields: clip (a sound resource), volume, pitch, loop, mute, group
    // ("Effects" or "Music"), spatial_blend, min_distance, max_distance, play_on_awake.
    static void describe(TypeBuilder<AudioSource>& t);

    void set_clip(std::shared_ptr<const AudioClip> clip);
    // Finds the clip by name in the World's sound library; logs an error and
    // clears the clip when there is none. False then.
    bool set_clip(std::string_view name);
    const std::shared_ptr<const AudioClip>& clip() const { return clip_; }

    void set_volume(float volume);  // 0..1
    float volume() const { return volume_; }
    void set_pitch(float pitch);  // playback rate, > 0
    float pitch() const { return pitch_; }
    void set_loop(bool loop);
    bool loop() const { return loop_; }
    void set_mute(bool mute) { mute_ = mute; }
    bool mute() const { return mute_; }
    void set_group(AudioGroup group) { group_ = group; }
    AudioGroup group() const { return group_; }
    void set_spatial_blend(float blend) { spatial_.blend = blend; }  // 0 (2-D) .. 1 (3-D)
    float spatial_blend() const { return spatial_.blend; }
    void set_min_distance(float metres) { spatial_.min_distance = metres; }
    float min_distance() const { return spatial_.min_distance; }
    void set_max_distance(float metres) { spatial_.max_distance = metres; }
    float max_distance() const { return spatial_.max_distance; }
    // Plays the clip whenever the source becomes enabled (default on). Disabling stops it.
    void set_play_on_awake(bool play) { play_on_awake_ = play; }
    bool play_on_awake() const { return play_on_awake_; }

    // Plays the clip from the start; a warning and nothing without a clip.
    void play();
    void stop();
    void pause();
    void unpause();
    // Plays `clip` once over whatever plays, at `volume_scale` times the volume.
    void play_one_shot(std::shared_ptr<const AudioClip> clip, float volume_scale = 1);
    bool play_one_shot(std::string_view name, float volume_scale = 1);

    // The clip or a one-shot plays (not while paused).
    bool is_playing() const;
    // Seconds into the clip; before play(), where it will start.
    float time() const;
    void set_time(float seconds);

    // The gain and pan the last audio step gave the sound (volume, group volume
    // and distance to the listener together).
    float gain() const { return playback_ ? playback_->gain() : 0.0f; }
    float pan() const { return playback_ ? playback_->pan() : 0.0f; }

    // One frame of the World's audio step.
    void step(float unscaled_dt, const SpatialMix& mix, float group_gain);
    const SpatialSettings& spatial() const { return spatial_; }

protected:
    void on_enable() override;
    void on_disable() override;

private:
    AudioPlayback& playback();

    std::unique_ptr<AudioPlayback> playback_;  // made once the World's audio exists
    std::shared_ptr<const AudioClip> clip_;
    float volume_ = 1;
    float pitch_ = 1;
    bool loop_ = false;
    bool mute_ = false;
    bool play_on_awake_ = true;
    AudioGroup group_ = AudioGroup::Effects;
    SpatialSettings spatial_;
};

}  // namespace engine
