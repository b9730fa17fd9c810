#pragma once
// What one audio source sounds: its main clip (play, stop, pause, loop, time)
// and any number of overlapping one-shots. Timing follows engine time through
// play heads; the device, when open, only renders the sound.
#include <memory>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_device.h"
#include "engine/audio/play_head.h"

namespace engine {

class AudioPlayback {
public:
    explicit AudioPlayback(AudioDevice& device) : device_(&device) {}
    ~AudioPlayback();  // silences its voices
    AudioPlayback(const AudioPlayback&) = delete;
    AudioPlayback& operator=(const AudioPlayback&) = delete;

    // Changing the clip stops the main sound (one-shots go on).
    void set_clip(std::shared_ptr<const AudioClip> clip);
    const std::shared_ptr<const AudioClip>& clip() const { return clip_; }
    void set_loop(bool loop);
    bool loop() const { return loop_; }
    // Playback rate (> 0). The clock honours it; the device plays at the clip's rate.
    void set_pitch(float pitch);
    float pitch() const { return pitch_; }

    // Plays the clip from the start (or from where set_time() put it); false
    // without a clip.
    bool play();
    // Stops the clip and every one-shot.
    void stop();
    // Pauses or resumes the clip and every one-shot.
    void pause();
    void unpause();
    // Plays `clip` once over whatever is playing; `volume_scale` multiplies the gain.
    void play_one_shot(std::shared_ptr<const AudioClip> clip, float volume_scale = 1);

    // True while the clip or a one-shot plays (not while paused).
    bool is_playing() const;
    bool is_paused() const { return paused_; }
    // Seconds into the clip (before play: where it will start).
    float time() const { return head_.playing() || head_.paused() ? head_.time() : start_time_; }
    void set_time(float seconds);

    // Advances by `dt` seconds and gives the voices `gain` (0..1) and `pan` (-1..1).
    void update(float dt, float gain, float pan);
    // What the last update gave the voices.
    float gain() const { return gain_; }
    float pan() const { return pan_; }

private:
    struct Shot {
        std::shared_ptr<const AudioClip> clip;
        AudioDevice::Voice voice;
        PlayHead head;
        float scale = 1;
    };

    AudioDevice* device_;
    std::shared_ptr<const AudioClip> clip_;
    AudioDevice::Voice voice_;
    PlayHead head_;
    std::vector<Shot> shots_;
    bool loop_ = false;
    bool paused_ = false;
    float pitch_ = 1;
    float gain_ = 1;
    float pan_ = 0;
    float start_time_ = 0;
};

}  // namespace engine
