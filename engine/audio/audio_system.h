#pragma once
// The World's audio: the device (silent without one), the group volumes, the
// listener and the sources. Once a frame, after the components' late update,
// every playing source advances by real (unscaled) time and takes its gain and
// pan from the listener's position.
//
// install_audio() sets a World up for sound: the sound resource types (.ogg,
// .wav), the build's placeholder sounds (<generated>/resources, behind the
// real ones) and this system. The executable calls it once after making the
// World, before loading scenes.
#include <memory>
#include <vector>

#include "engine/audio/audio_device.h"
#include "engine/audio/audio_mixer.h"
#include "engine/scene/schedule.h"

namespace engine {

class AudioListener;
class AudioSource;
class World;

class AudioSystem {
public:
    explicit AudioSystem(World& world, AudioDevice::Mode mode = AudioDevice::Mode::Open);
    ~AudioSystem();
    AudioSystem(const AudioSystem&) = delete;
    AudioSystem& operator=(const AudioSystem&) = delete;

    // The World's audio; installed (and the device opened) on first use.
    static AudioSystem& of(World& world);

    AudioDevice& device() { return device_; }
    AudioMixer& mixer() { return mixer_; }

    // The listener that is heard through: the most recently enabled one.
    AudioListener* listener() const { return listeners_.empty() ? nullptr : listeners_.back(); }

    void add(AudioSource& source);
    void remove(AudioSource& source);
    void add(AudioListener& listener);
    void remove(AudioListener& listener);

    // Advances the sources; run by the World every frame.
    void step(float unscaled_dt);

private:
    World& world_;
    AudioDevice device_;
    AudioMixer mixer_;
    std::vector<AudioSource*> sources_;  // null entries were removed during a step
    std::vector<AudioListener*> listeners_;
    SystemId system_;
    bool stepping_ = false;
};

// Also registers the components in the global type registry.
AudioSystem& install_audio(World& world, AudioDevice::Mode mode = AudioDevice::Mode::Open);

}  // namespace engine
