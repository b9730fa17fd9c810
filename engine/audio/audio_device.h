#pragma once
// The audio output. Opening uses SDL's driver choice (SDL_AUDIODRIVER; "dummy"
// consumes sound in real time without hardware). Without a usable device it logs
// one warning and stays closed: every call then does nothing, and the game runs
// on silently. One device can be open per process at a time.
#include <cstdint>
#include <string>
#include <vector>

namespace engine {

class AudioClip;

class AudioDevice {
public:
    enum class Mode { Open, Silent };

    // A handle on one sound playing on a device channel. It goes stale once the
    // channel plays something else, and calls on a stale voice do nothing.
    struct Voice {
        int channel = -1;
        std::uint32_t serial = 0;
        explicit operator bool() const { return channel >= 0; }
    };

    explicit AudioDevice(Mode mode = Mode::Open);
    ~AudioDevice();
    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;

    bool is_open() const { return open_; }
    const std::string& driver() const { return driver_; }
    // Changes whenever a device is opened; clip buffers are made per opening.
    std::uint32_t generation() const { return generation_; }

    // Starts `clip` on a free channel; an empty voice when closed, when the clip
    // cannot be decoded or when every channel is busy.
    Voice play(const AudioClip& clip, bool loop);
    void stop(Voice voice);
    void pause(Voice voice);
    void resume(Voice voice);
    // `gain` 0..1, `pan` -1 (left) .. 1 (right).
    void set_gain(Voice voice, float gain, float pan);
    // Whether the device still sounds the voice (it keeps its own real-time pace).
    bool sounding(Voice voice) const;

    // The process is ending: a device closed from now on stops and pauses its sounds
    // and leaves the rest to the system, because closing waits for the audio thread to
    // drain (two buffer lengths on top of its current one, about 70 ms).
    static void leave_open_at_exit();

    // SDL_mixer mixes 8 channels unless asked for more; every playing source
    // and one-shot holds one, and a fight sounds far more than 8 at once.
    static constexpr int kChannels = 64;

private:
    bool owns(Voice voice) const;

    bool open_ = false;
    std::string driver_;
    std::uint32_t generation_ = 0;
    std::uint32_t next_serial_ = 0;
    std::vector<std::uint32_t> serials_;
};

}  // namespace engine
