/*
 * Opens SDL_mixer for at most one device at a time and hands out voices, each a channel number
 * paired with a serial. play() stamps the channel with a fresh serial, and the other voice calls
 * go through owns(), which ignores a voice whose channel has since been reused. A device that was
 * made silent or failed to open keeps open_ false, and the same check turns those calls into
 * no-ops.
 */
#include "engine/audio/audio_device.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <atomic>
#include <cmath>

#include "engine/audio/audio_clip.h"
#include "engine/base/log.h"

namespace engine {
namespace {

std::atomic<bool> device_taken{false};
std::atomic<std::uint32_t> openings{0};
std::atomic<bool> process_ending{false};

}  // namespace

AudioDevice::AudioDevice(Mode mode) {
    if (mode == Mode::Silent) return;
    // exchange() tests and claims the process-wide slot in one step. The failure paths below give
    // it back so that a later device can try again.
    if (device_taken.exchange(true)) {
        log::warning("[Audio] another audio device is open; this one stays silent");
        return;
    }
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        log::warning(std::string("[Audio] no audio device (") + SDL_GetError() + "); sounds are silent");
        device_taken = false;
        return;
    }
    Mix_Init(MIX_INIT_OGG);
    // Buffers of 1024 frames (23 ms at 44.1 kHz): a sound starts within about
    // a frame and a half of the one that played it.
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        log::warning(std::string("[Audio] no audio device (") + Mix_GetError() + "); sounds are silent");
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        device_taken = false;
        return;
    }
    Mix_AllocateChannels(kChannels);
    serials_.assign(kChannels, 0);
    open_ = true;
    // The first opening gets 1, which differs from the 0 a clip's chunk_generation_ starts with.
    generation_ = ++openings;
    const char* driver = SDL_GetCurrentAudioDriver();
    driver_ = driver ? driver : "";
    log::info("[Audio] device open (" + driver_ + ")");
}

void AudioDevice::leave_open_at_exit() { process_ending = true; }

AudioDevice::~AudioDevice() {
    if (!open_) return;
    Mix_HaltChannel(-1);
    // This path keeps device_taken set, so a device made afterwards stays silent.
    if (process_ending) {
        // Paused, the audio thread fills silence without calling into the mixer.
        SDL_PauseAudio(1);
        return;
    }
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    device_taken = false;
}

bool AudioDevice::owns(Voice voice) const {
    return open_ && voice.channel >= 0 && voice.channel < kChannels && serials_[voice.channel] == voice.serial;
}

AudioDevice::Voice AudioDevice::play(const AudioClip& clip, bool loop) {
    Mix_Chunk* chunk = clip.chunk(*this);
    if (!chunk) return {};
    int channel = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
    if (channel < 0 || channel >= kChannels) return {};
    // If channel 3 was handed out with serial 7 and is later reused with serial 8, the older voice
    // no longer matches in owns().
    serials_[channel] = ++next_serial_;
    return Voice{channel, serials_[channel]};
}

void AudioDevice::stop(Voice voice) {
    if (owns(voice)) Mix_HaltChannel(voice.channel);
}

void AudioDevice::pause(Voice voice) {
    if (owns(voice)) Mix_Pause(voice.channel);
}

void AudioDevice::resume(Voice voice) {
    if (owns(voice)) Mix_Resume(voice.channel);
}

void AudioDevice::set_gain(Voice voice, float gain, float pan) {
    if (!owns(voice)) return;
    Mix_Volume(voice.channel, static_cast<int>(std::lround(std::clamp(gain, 0.0f, 1.0f) * MIX_MAX_VOLUME)));
    pan = std::clamp(pan, -1.0f, 1.0f);
    // Panning only lowers the far side: pan 0.5 gives left 128 and right 255, and the centre gives
    // 255 on both.
    auto side = [](float v) { return static_cast<Uint8>(std::lround(std::min(1.0f, v) * 255.0f)); };
    Mix_SetPanning(voice.channel, side(1.0f - pan), side(1.0f + pan));
}

bool AudioDevice::sounding(Voice voice) const { return owns(voice) && Mix_Playing(voice.channel) != 0; }

}  // namespace engine
